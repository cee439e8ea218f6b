#pragma once

#include "core/behaviour/BaseBehaviour.h"

namespace VXGameplay {

class FlockLead;

/// The body that a flock agent steers.
class IFlockableAgent {
public:
    virtual ~IFlockableAgent() = default;

    virtual void SetVelocity(Vec3 velocity) = 0;
    virtual Vec3 GetCurrentVelocity() const = 0;
};

enum class FollowMode { NORMAL, DONT_MOVE_TOWARDS_LEADER };

/// Hands its body a velocity in each frame: some of the leader's, a pull toward the leader that
/// grows with distance, and a push away from its mates. It moves nothing itself.
class FlockAgent : public BaseBehaviour {
public:
    void Start() override;
    void Update() override;

    void RegisterFlockableAgent(Ref<IFlockableAgent> agent) { m_flockableAgent = agent; }
    void SetFlockLead(Ref<FlockLead> flockLead);
    void RemoveFlockLead() { SetFlockLead({}); }
    void SetCanMove(bool canMove) { m_canMove = canMove; }
    void SetFollowMode(FollowMode followMode) { m_followMode = followMode; }

    Vec3 GetLastKnownVelocity() const { return m_lastKnownVelocity; }
    /// From this agent to `other`, with the height left out.
    Vec3 GroundOffsetTo(Ref<SceneObject> other) const;

private:
    Vec3 CalculateFlockVelocity(const FlockLead& lead);

    float m_minPersonalSpaceWeighting = 0.8f;
    float m_maxPersonalSpaceWeighting = 1.25f;
    bool m_canMove = true;
    FollowMode m_followMode = FollowMode::NORMAL;

    float m_personalSpaceWeighting = 1;
    Ref<FlockLead> m_flockLead;
    Ref<IFlockableAgent> m_flockableAgent;
    Vec3 m_lastKnownVelocity;

    COMPONENT(FlockAgent, BaseBehaviour, m_minPersonalSpaceWeighting, m_maxPersonalSpaceWeighting,
        m_canMove, m_followMode);
};

} // namespace VXGameplay
