/*
 * Runs each active animator once a frame in the animation phase, and passes what game code asks of
 * an animator on to its playback. An animator joins the system's list when first enabled and stays
 * there while disabled, so the loop checks its state each time. The playback is built from the
 * controller when first needed. The calls a step gives back are made after that step has returned.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorPlayback.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

/// Steps every enabled animator.
class AnimationSystem : public EngineSystem {
public:
    void Add(Animator& animator)
    {
        // Enabling happens again and again, and a second entry would step the animator twice a
        // frame.
        if (!std::exchange(animator.m_isListed, true)) {
            m_animators.emplace_back(&animator);
        }
    }

    void OnPhase(FramePhase phase) override
    {
        if (phase != FramePhase::ANIMATION) {
            return;
        }
        // By index: a clip may switch on an object that has an animator of its own.
        for (size_t i = 0; i < m_animators.size(); ++i) { // NOLINT(modernize-loop-convert)
            // The size is read afresh on each pass, so an animator added during the loop still
            // gets its step in this frame.
            Animator* animator = m_animators[i].Get();
            if (animator && animator->IsActiveAndEnabled()) {
                const float step = animator->m_unscaledTime ? Time::UnscaledDelta() : Time::Delta();
                Log::Guard("an animation step", [&] { animator->Advance(step); });
            }
        }
        // Entries whose animator is gone are removed only after the loop, so that no index shifts
        // during it.
        std::erase_if(m_animators, [](const Ref<Animator>& animator) { return !animator; });
    }

private:
    std::vector<Ref<Animator>> m_animators;
};

namespace {

void MakeCalls(const AnimatorPlayback::Calls& calls)
{
    for (const Callback& call : calls) {
        Log::Guard("a clip's call", [&call] { CallIfSet(call); });
    }
}

// Binds each event only to learn whether its method can be found; the binding itself is dropped.
void CheckEvents(const AnimatorState& state, Ref<SceneObject> root)
{
    for (const AnimationEvent& event : state.clip->events) {
        if (!BindAnimationEvent(event, root)) {
            throw ContentError(fmt::format(R"(the state "{}" finds no method "{}" on "{}")",
                state.name, event.call, event.target));
        }
    }
}

} // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const
{
    return hash == Animator::Hash(name);
}

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::Hash(std::string_view stateName)
{
    // FNV-1a, less its lowest bit.
    uint32_t hash = 2166136261U;
    for (const char character : stateName) {
        hash = (hash ^ static_cast<uint8_t>(character)) * 16777619U;
    }
    // The shift makes the value fit a non-negative int, so no name can match the -1 of a layer
    // where nothing plays. An empty name gives 2166136261 >> 1 = 1083068130.
    return static_cast<int>(hash >> 1);
}

// Built on first use, even from const methods, which is why the member is mutable. Callers test
// this result before they use m_playback directly.
AnimatorPlayback* Animator::Playback() const
{
    if (!m_playback && m_controller) {
        m_playback = std::make_unique<AnimatorPlayback>(m_controller, GetObject());
    }
    return m_playback.get();
}

void Animator::SetController(AssetRef<AnimatorController> controller)
{
    if (controller == m_controller) {
        return;
    }
    m_controller = std::move(controller);
    // The new controller is in place and the old playback detached before the calls run, so a call
    // that turns to this animator reaches the new playback.
    if (const auto former = std::exchange(m_playback, nullptr)) {
        MakeCalls(former->Release());
    }
}

bool Animator::HasState(std::string_view name, int layer) const
{
    return Playback() && m_playback->FindState(name, layer);
}

void Animator::Play(std::string_view name, int layer, float normalisedTime)
{
    CrossFade(name, 0, layer, normalisedTime);
}

void Animator::CrossFade(std::string_view name, float fade, int layer, float normalisedTime)
{
    const AnimatorState* state = Playback() ? m_playback->FindState(name, layer) : nullptr;
    if (!state) {
        Log::Error(R"(The animator of "{}" has no state "{}" on layer {})", GetObject()->GetPath(),
            name, layer);
        return;
    }
    // An infinite or NaN start time would spoil the state's clock, so it starts from 0 instead.
    const float time = std::isfinite(normalisedTime) ? normalisedTime : 0;
    // The fade goes from a share of the clip to seconds: 0.25 of a clip of 2 seconds blends for
    // 0.5.
    m_playback->Request(*state, layer, time, fade * state->clip->length);
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const
{
    return Playback() ? m_playback->GetCurrentState(layer) : AnimatorStateInfo {};
}

float Animator::GetLayerWeight(int layer) const
{
    return Playback() ? m_playback->GetLayerWeight(layer) : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (Playback()) {
        m_playback->SetLayerWeight(layer, weight);
    }
}

float Animator::GetFloat(std::string_view name) const
{
    return Playback() ? m_playback->GetParameter(name) : 0;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (Playback()) {
        m_playback->SetParameter(name, value, false);
    }
}

void Animator::SetTrigger(std::string_view name)
{
    if (Playback()) {
        m_playback->SetParameter(name, 1, true);
    }
}

void Animator::Advance(float seconds)
{
    if (Playback()) {
        MakeCalls(m_playback->Advance(seconds, m_speed));
    }
}

void Animator::OnEnable()
{
    Engine::System<AnimationSystem>().Add(*this);
}

void Animator::OnDisable()
{
    // Disabling the component alone leaves the object active, so the layers keep their place. The
    // member is read directly because a playback that was never built has nothing to restart.
    if (m_playback && !GetObject()->IsActiveInHierarchy()) {
        m_playback->RestartLayers();
    }
}

// Throws at the first driven property or event that finds no target under this object. An animator
// without a controller passes.
void Animator::CheckContent() const
{
    if (!m_controller) {
        return;
    }
    for (const AnimatedProperty& property : m_controller->GetProperties()) {
        if (!PropertyBinding(property, GetObject()).IsBound()) {
            throw ContentError(fmt::format(R"(the controller finds no {} to drive at "{}")",
                property.field.empty() ? EnumName(property.kind) : property.field, property.path));
        }
    }
    for (const AnimatorLayer& layer : m_controller->GetLayers()) {
        for (const AnimatorState& state : layer.states) {
            CheckEvents(state, GetObject());
        }
    }
}
