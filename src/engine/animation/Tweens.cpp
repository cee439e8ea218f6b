/*
 * Keeps the running tweens in one list, which an engine system advances in the TWEENS phase.
 * Starting a tween first completes the object's earlier one of that kind, and only then reads the
 * scale or position to start from. The new motion therefore begins at the end of the old one and
 * not midway.
 */
#include "engine/animation/Tweens.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Tween {
    enum class Kind { PUNCH_SCALE, MOVE };

    Ref<SceneObject> object;
    Kind kind;
    float seconds;
    std::function<void(SceneObject& object, float progress)> apply;
    Callback onComplete;
    float elapsed = 0;
};

class TweenSystem : public EngineSystem {
public:
    void Add(Tween tween) { m_tweens.push_back(std::move(tween)); }

    void Complete(Ref<SceneObject> object, Tween::Kind kind)
    {
        Finish([&](const Tween& tween) { return tween.object == object && tween.kind == kind; });
    }

    void OnPhase(FramePhase phase) override
    {
        if (phase != FramePhase::TWEENS) {
            return;
        }
        for (Tween& tween : m_tweens) {
            tween.elapsed += Time::Delta();
            if (tween.object && tween.elapsed < tween.seconds) {
                tween.apply(*tween.object, tween.elapsed / tween.seconds);
            }
        }
        Finish([](const Tween& tween) { return !tween.object || tween.elapsed >= tween.seconds; });
    }

private:
    /// They are off the list, and at their ends, before any callback can start another.
    void Finish(const auto& isDue)
    {
        std::vector<Callback> callbacks;
        for (Tween& tween : m_tweens) {
            // A tween whose object is gone gets no last step and no callback; the erase below just
            // drops it.
            if (tween.object && isDue(tween)) {
                tween.apply(*tween.object, 1);
                callbacks.push_back(std::move(tween.onComplete));
            }
        }
        // `isDue` is asked a second time and must pick the same tweens, so it cannot depend on
        // `onComplete`, which has been moved out by now.
        std::erase_if(m_tweens, isDue);
        for (const Callback& callback : callbacks) {
            Log::Guard("the end of a tween", [&callback] { CallIfSet(callback); });
        }
    }

    std::vector<Tween> m_tweens;
};

/// The share of the punch at each turning point: out and back, ever less, from rest to rest.
float PunchPeak(int turn, int turns, float elasticity)
{
    if (turn <= 0 || turn >= turns) {
        return 0;
    }
    // With 5 turns and an elasticity of 1 the peaks are 0, 1, -0.8, 0.6, -0.4, 0. An elasticity of
    // 0.5 halves just the negative ones.
    const float strength = 1 - static_cast<float>(turn - 1) / static_cast<float>(turns);
    return turn % 2 == 1 ? strength : -strength * Maths::Clamp01(elasticity);
}

} // namespace

void Tweens::PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato,
    float elasticity, Callback onComplete)
{
    TweenSystem& system = Engine::System<TweenSystem>();
    system.Complete(object, Tween::Kind::PUNCH_SCALE);
    // A single turn would have a peak of 0 at both ends and show nothing, hence two at the least:
    // 10 strokes a second for 0.1 seconds would otherwise give 1.
    const int turns = std::max(2, Maths::FloorToInt(static_cast<float>(vibrato) * seconds));
    const auto apply = [=, rest = object->GetLocalScale()](SceneObject& target, float progress) {
        // With 5 turns, a progress of 0.5 gives 2.5, which is halfway in time from peak 2 to peak
        // 3. At a progress of 1 both peaks are 0, so the scale ends exactly at `rest`.
        const float along = progress * static_cast<float>(turns);
        const int turn = Maths::FloorToInt(along);
        const float share =
            Maths::Lerp(PunchPeak(turn, turns, elasticity), PunchPeak(turn + 1, turns, elasticity),
                Eased(Ease::OUT_QUAD, along - static_cast<float>(turn)));
        target.SetLocalScale(rest + punch * share);
    };
    system.Add({ object, Tween::Kind::PUNCH_SCALE, seconds, apply, std::move(onComplete) });
}

void Tweens::Move(Ref<SceneObject> object, Vec3 to, float seconds, Ease ease, Callback onComplete)
{
    TweenSystem& system = Engine::System<TweenSystem>();
    system.Complete(object, Tween::Kind::MOVE);
    const auto apply = [=, from = object->GetPosition()](SceneObject& target, float progress) {
        target.SetPosition(glm::mix(from, to, Eased(ease, progress)));
    };
    system.Add({ object, Tween::Kind::MOVE, seconds, apply, std::move(onComplete) });
}
