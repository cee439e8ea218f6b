/*
 * Plays a controller's layers on an object, step by step. `Advance` binds what is loose, then
 * takes the layers in order: each moves its time on, collects the events it passed and mixes its
 * pose over what the layers before it left in the slots. `WriteSlots` comes last and writes each
 * result once. Slots, poses and the `drives` of the states all use the index of the controller's
 * property list. Layers hold pointers into the controller, so its built layers must not change
 * during play.
 */
#include "engine/animation/AnimatorPlayback.h"

#include "engine/scene/ActionList.h"

Callback BindAnimationEvent(const AnimationEvent& event, Ref<SceneObject> root)
{
    const Ref<SceneObject> target = root->Find(event.target);
    if (!target) {
        return {};
    }
    const ReadContext context { .place = event.call, .holder = root.Get(), .scope = root.Get() };
    return BindMethod(target, event.call, FieldReader(event.with, context));
}

AnimatorPlayback::AnimatorPlayback(AssetRef<AnimatorController> controller, Ref<SceneObject> root)
    : m_controller(std::move(controller))
    , m_root(root)
{
    // One slot for each property, in the controller's order; `BindLooseSlots` and the drives rely
    // on that.
    for (const AnimatedProperty& property : m_controller->GetProperties()) {
        m_slots.emplace_back().kind = property.kind;
    }
    for (const auto& [name, value] : m_controller->GetParameters()) {
        m_parameters[name].value = value;
    }
    for (const AnimatorLayer& layer : m_controller->GetLayers()) {
        LayerPlay& play = m_layers.emplace_back();
        play.layer = &layer;
        play.weight = layer.weight;
        for (const AnimatorState& state : layer.states) {
            for (const auto& [track, property] : state.drives) {
                // One additive track in any state of any layer is enough to make the slot an
                // offset.
                m_slots[property].isOffset |= track->mode == AnimationTrack::Mode::ADD;
            }
        }
    }
    // Has to come after the slots, since the poses take their size from them.
    RestartLayers();
}

const AnimatorState* AnimatorPlayback::FindState(std::string_view name, int layer) const
{
    return HasLayer(layer) ? m_layers[layer].layer->FindState(Animator::Hash(name)) : nullptr;
}

void AnimatorPlayback::Request(
    const AnimatorState& state, int layer, float normalisedTime, float fadeSeconds)
{
    // Takes effect in the next `Advance`, and replaces a request that is still waiting. The layer
    // index is not checked here, so it must be a valid one.
    m_layers[layer].request = Entry { &state, normalisedTime, fadeSeconds };
}

AnimatorStateInfo AnimatorPlayback::GetCurrentState(int layer) const
{
    if (!HasLayer(layer) || !m_layers[layer].state) {
        return {};
    }
    const LayerPlay& play = m_layers[layer];
    // The time counts clip lengths and is not wrapped: 2.5 in a looping state is halfway through
    // its third round.
    return { play.state->hash, static_cast<float>(play.time), play.state->clip->length };
}

void AnimatorPlayback::RestartLayers()
{
    for (LayerPlay& play : m_layers) {
        play.isFresh = true;
        // A request whose state is null still counts as one: the next step takes it and the layer
        // falls silent. Until then the old state stays current.
        play.request = Entry { play.layer->FindState(Animator::Hash(play.layer->defaultState)) };
        play.pose.assign(m_slots.size(), std::nullopt);
        play.fadeFrom = play.pose;
    }
}

float AnimatorPlayback::GetLayerWeight(int layer) const
{
    return HasLayer(layer) ? m_layers[layer].weight : 0;
}

void AnimatorPlayback::SetLayerWeight(int layer, float weight)
{
    if (HasLayer(layer)) {
        m_layers[layer].weight = Maths::Clamp01(weight);
    }
}

float AnimatorPlayback::GetParameter(std::string_view name) const
{
    const auto found = m_parameters.find(name);
    return found != m_parameters.end() ? found->second.value : 0;
}

void AnimatorPlayback::SetParameter(std::string_view name, float value, bool isTrigger)
{
    // Unknown names are ignored, so the set of parameters stays as the controller gave it.
    if (const auto found = m_parameters.find(name); found != m_parameters.end()) {
        found->second = { value, isTrigger };
    }
}

AnimatorPlayback::Calls AnimatorPlayback::Advance(float seconds, float speed)
{
    Calls calls;
    BindLooseSlots();
    for (LayerPlay& play : m_layers) {
        AdvanceLayer(play, seconds, speed, calls);
        // A layer without weight still runs, with its transitions and events; it just leaves the
        // slots alone.
        if (play.state && play.weight > 0) {
            MixLayer(play);
        }
    }
    WriteSlots(calls);
    return calls;
}

AnimatorPlayback::Calls AnimatorPlayback::Release()
{
    // Between steps no slot is marked as driven, so `WriteSlots` gives back the rest values of
    // those driven in the last step. A second call finds nothing left to do.
    Calls calls;
    WriteSlots(calls);
    return calls;
}

void AnimatorPlayback::BindLooseSlots()
{
    const uint32_t version = m_root->GetStructureVersion();
    if (std::exchange(m_boundVersion, version) == version) {
        return;
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i].binding.IsBound()) {
            m_slots[i].binding = PropertyBinding(m_controller->GetProperties()[i], m_root);
            // The new target has a rest value of its own, which `Claim` must read instead of
            // keeping the old one.
            m_slots[i].wasDriven = false;
        }
    }
}

std::optional<AnimatorPlayback::Entry> AnimatorPlayback::TakeTransition(const LayerPlay& play)
{
    if (!play.state) {
        return {};
    }
    // A clip without length has ended at once. The time of a loop runs on past 1, so after its
    // first round its `atEnd` transitions stay open.
    const bool hasEnded =
        (play.runsBackwards ? play.time <= 0 : play.time >= 1) || play.state->clip->length <= 0;
    for (const StateTransition& transition : play.state->transitions) {
        if (transition.atEnd && !hasEnded) {
            continue;
        }
        if (!transition.when.empty()) {
            Parameter& parameter = m_parameters.at(transition.when);
            if (parameter.value != transition.is) {
                continue;
            }
            // A trigger is used up only by the transition that is taken. One set early therefore
            // waits for `atEnd`, and the first layer to use it takes it from the others.
            if (parameter.isTrigger) {
                parameter = {};
            }
        }
        return Entry { play.layer->FindState(Animator::Hash(transition.to)), 0, transition.fade };
    }
    return {};
}

void AnimatorPlayback::AdvanceLayer(LayerPlay& play, float seconds, float speed, Calls& calls)
{
    // A state is left no sooner than the step after it ended, so that those who watch it in between
    // see every state, and its end.
    const std::optional<Entry> entry =
        play.request ? std::exchange(play.request, {}) : TakeTransition(play);
    if (entry) {
        // A fade of 0.1 with a shortest fade of 0.25 lasts 0.25. A fresh layer skips it, having no
        // pose to come from.
        const float fadeSeconds = std::max(entry->fadeSeconds, m_controller->GetShortestFade());
        play.fadeSeconds = std::exchange(play.isFresh, false) ? 0 : fadeSeconds;
        play.fadeElapsed = 0;
        play.fadeFrom = play.pose;
        play.state = entry->state;
        play.time = entry->normalisedTime;
    }
    if (!play.state) {
        return;
    }

    const AnimatorState& state = *play.state;
    const float factor = state.speedParameter.empty() ? 1 : GetParameter(state.speedParameter);
    const float played = seconds * speed * state.speed * factor;
    const double from = play.time;
    // Time is measured in clip lengths: half a second of a clip of 2 seconds adds 0.25.
    play.time += Maths::Divide(played, state.clip->length, played);
    play.runsBackwards = played < 0;
    play.fadeElapsed += seconds;
    CollectEvents(play, from, entry.has_value(), calls);
}

void AnimatorPlayback::CollectEvents(
    const LayerPlay& play, double from, bool hasEntered, Calls& calls) const
{
    const AnimatorState& state = *play.state;
    const double direction = play.runsBackwards ? -1 : 1;
    const double travelled = std::abs(play.time - from);
    for (const AnimationEvent& event : state.clip->events) {
        // How far the event lies ahead in the direction of play. In a loop going from 0.9 to 1.1,
        // an event at 0.05 gives -0.85, which wraps to 0.15 and is within the 0.2 travelled.
        double ahead = (Maths::Divide(event.time, state.clip->length) - from) * direction;
        if (state.loop) {
            ahead -= std::floor(ahead);
        }
        // The end of a step counts as passed, so an event exactly at its start was already
        // collected by the step before, unless the state was only just entered.
        const bool isPassed = ahead == 0 ? hasEntered : ahead > 0 && ahead <= travelled;
        if (isPassed && travelled > 0) {
            calls.push_back(BindAnimationEvent(event, m_root));
        }
    }
}

void AnimatorPlayback::MixLayer(LayerPlay& play)
{
    const AnimatorState& state = *play.state;
    // A loop at 2.25 shows 0.25, and one run backwards to -0.25 shows 0.75. Other states are
    // clamped below and hold their last or first frame.
    const double progress = state.loop ? play.time - std::floor(play.time) : play.time;
    const float seconds = Maths::Clamp01(static_cast<float>(progress)) * state.clip->length;
    std::ranges::fill(play.pose, std::nullopt);
    for (const auto& [track, property] : state.drives) {
        play.pose[property] = track->Sample(seconds, Claim(property).rest);
    }

    const bool isFading = play.fadeElapsed < play.fadeSeconds;
    const float faded = isFading ? Maths::SmoothStep(0, 1, play.fadeElapsed / play.fadeSeconds) : 1;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        std::optional<Vec4>& value = play.pose[i];
        // A property that only the old state drove is still handled while the fade lasts, so that
        // it glides back instead of jumping.
        if (!value && !(isFading && play.fadeFrom[i])) {
            continue;
        }
        Slot& slot = Claim(i);
        if (isFading) {
            // A side without a value uses what the lower layers made, or the rest value. The blend
            // goes back into the pose before the weight is applied, so a later fade starts from
            // it.
            value = BlendValues(slot.kind, play.fadeFrom[i].value_or(slot.value),
                value.value_or(slot.value), faded);
        }
        slot.value =
            play.weight < 1 ? BlendValues(slot.kind, slot.value, *value, play.weight) : *value;
    }
}

AnimatorPlayback::Slot& AnimatorPlayback::Claim(size_t property)
{
    Slot& slot = m_slots[property];
    // Only the first claim in a step resets the value; later ones find what earlier layers mixed.
    // An unbound slot is never marked, so nothing is written for it.
    if (!slot.isDriven && slot.binding.IsBound()) {
        if (!slot.wasDriven) {
            slot.rest = slot.binding.Read();
        } else if (slot.isOffset) {
            // `value` still holds what the last step wrote. With rest 1 and 3 written, a reading
            // of 5 means something else moved it by 2, so the rest becomes 3. The fourth component
            // is left out.
            slot.rest += Vec4(Vec3(slot.binding.Read() - slot.value), 0);
        }
        slot.value = slot.rest;
        slot.isDriven = true;
    }
    return slot;
}

void AnimatorPlayback::WriteSlots(Calls& calls)
{
    for (Slot& slot : m_slots) {
        if ((slot.isDriven || slot.wasDriven) && slot.binding.IsBound()) {
            // A slot that was driven in the last step but not in this one gets its rest value back
            // once.
            const Vec4& value = slot.isDriven ? slot.value : slot.rest;
            if (!slot.binding.IsSwitch()) {
                slot.binding.Write(value);
            } else if ((slot.binding.Read().x > 0) != (value.x > 0)) {
                // Switching can run component code, so it is put off, and only asked for when it
                // changes something. The copied binding is tested again because an earlier call
                // may have removed its target.
                calls.emplace_back([binding = slot.binding, value] {
                    if (binding.IsBound()) {
                        binding.Write(value);
                    }
                });
            }
        }
        slot.wasDriven = std::exchange(slot.isDriven, false);
    }
}
