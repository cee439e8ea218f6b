#pragma once

#include "framework/states/StateMachine.h"
#include "world/customers/AIInterestPoint.h"

#include <optional>
#include <string_view>

class AnimatorHelper;
class NavMeshAgent;
class WeaponStackableBank;

/// What the shop's computer-driven characters share: a state machine that is stepped once a frame,
/// and the walks, turns and gestures of which its states are made.
class ArcadeIdleAIBase : public BaseBehaviour {
public:
    static constexpr float WALK_SPEED_MULTI = 0.5f;
    static constexpr float MAX_WALK_SPEED_ANIM = 2.5f;

    static constexpr std::string_view ANIM_WALK = "Walk";
    static constexpr std::string_view ANIM_CUSTOMER_IDLE = "Customer_Idle";
    static constexpr std::string_view ANIM_ARCADEIDLE_CUSTOMER_LOOK = "ArcadeIdle_Customer_Look";
    static constexpr std::string_view ANIM_ARCADEIDLE_PAY = "ArcadeIdle_Pay";
    static constexpr std::string_view ANIM_ARCADEIDLE_GUNPICKUP = "ArcadeIdle_GunPickup";
    static constexpr std::string_view ANIM_ARCADEIDLE_GUN_PAY = "ArcadeIdle_Gun_Pay";
    static constexpr std::string_view ANIM_ARCADEIDLE_WALK_GUN = "ArcadeIdle_Walk_Gun";
    static constexpr std::string_view ANIM_ARCADEIDLE_IDLE_GUN = "ArcadeIdle_Idle_Gun";
    static constexpr std::string_view ANIM_ARCADEIDLE_WALK_GUNCASE = "ArcadeIdle_Walk_Guncase";

    void Awake() override;
    void Start() override { RegisterStates(); }
    void Update() override { m_stateMachine->Update(); }

protected:
    /// Answers none while no spot will do.
    using PointChoice = std::function<Ref<AIInterestPoint>()>;

    static constexpr float CROSSFADE = 0.2f;
    /// No walk ends sooner than this many seconds after its state began.
    static constexpr float SHORTEST_WALK = 0.1f;

    /// Makes the state machine and asks for its first state.
    virtual void RegisterStates() = 0;

    /// Turns about the vertical axis only.
    void LookAt(Ref<SceneObject> target);
    void ActionMove(Vec3 position, std::string_view walkAnim);
    void OnFinishedActionMove();
    bool IsActionMovementFinished() const;
    void ActionAnimate(std::string_view animation, Callback callback = {});

    /// Sets off for a spot. While there is none the character stands, and `HasReachedPoint` asks
    /// again.
    void WalkToPoint(PointChoice choose, std::string_view walkAnim);
    void WalkToFreePoint(AIInterestPoint::Type type, std::string_view walkAnim);
    /// For each frame of such a walk.
    bool HasReachedPoint();
    /// The spot of the latest walk.
    Ref<AIInterestPoint> GetPoint() const { return m_point; }
    /// Answers `point`, which may be none.
    Ref<AIInterestPoint> Claim(Ref<AIInterestPoint> point);
    void ReleaseClaim();

    Ref<WeaponStackableBank> m_stackableBank;
    std::optional<VXGameplay::StateMachine> m_stateMachine;
    Ref<NavMeshAgent> m_navMeshAgent;
    Ref<AnimatorHelper> m_animatorHelper;

private:
    bool TryToSetOff();

    PointChoice m_choosePoint;
    std::string_view m_walkAnim;
    Ref<AIInterestPoint> m_point;
    Ref<AIInterestPoint> m_claimedPoint;

    COMPONENT(ArcadeIdleAIBase, BaseBehaviour, m_stackableBank);
};
