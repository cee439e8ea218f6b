#pragma once

#include "world/stacks/StackableBank.h"

/// A bundle of notes that can burst from its pile, spinning, and then be pulled into the player.
class ProjectCurrencyObject : public VXArcadeIdle::CurrencyObject {
public:
    void Configure(VXArcadeIdle::Currency data, std::shared_ptr<Pool> pool) override;
    void Return() override;

    /// Spins it, and throws it straight away from the centre for that many seconds.
    void Explode(Vec3 centrePoint, float time);
    /// After a short random wait it chases the target, and there goes back to its pool.
    void Suck(Ref<SceneObject> moneyTargetTransform);

private:
    Routine Spin(Vec3 degreesPerSecond);
    Routine Chase(Ref<SceneObject> target);
    static void TryPlayHaptics();

    Vec3 m_defaultScale { 1 };
    static inline float s_lastHapticTime = 0;

    COMPONENT(ProjectCurrencyObject, VXArcadeIdle::CurrencyObject);
};

/// A pile of money, which bursts when it is taken and keeps its shape while notes leave.
class ProjectExplodeableBank : public VXArcadeIdle::StackableBank {
public:
    void ReStack() override { }

private:
    using Currency = VXArcadeIdle::Currency;

    void MoveAndUnstackCurrency(const Currency& currency, int64_t amount,
        const std::optional<VXArcadeIdle::MoveStruct>& moveTo) override;
    void Launch(const Currency& currency, Vec3 offset, Ref<SceneObject> target);
    Routine Burst(Ref<ProjectCurrencyObject> note, Vec3 centre, Ref<SceneObject> target);

    float m_explodeTime = 0.5f;

    COMPONENT(ProjectExplodeableBank, VXArcadeIdle::StackableBank, m_explodeTime);
};
