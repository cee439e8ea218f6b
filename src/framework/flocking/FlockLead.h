#pragma once

#include "core/behaviour/BaseBehaviour.h"

#include <functional>
#include <vector>

namespace VXGameplay {

class FlockAgent;

/// The body of a flock's leader.
class IFlockLead {
public:
    virtual ~IFlockLead() = default;

    virtual Vec3 GetVelocity() const = 0;
    virtual Ref<SceneObject> GetTransform() const = 0;
};

using CanAgentDoSomething = std::function<bool(Ref<FlockAgent> agent)>;

/// Keeps a flock and the weights by which its agents steer. Distances are along the ground. Agents
/// that were destroyed no longer count.
class FlockLead : public BaseBehaviour {
public:
    void RegisterFlockable(Ref<IFlockLead> flockable) { m_flockLead = flockable; }
    /// Answers the size of the flock.
    int RegisterFlockAgent(Ref<FlockAgent> agent);
    void RemoveAgent(Ref<FlockAgent> agentToRemove);
    void ClearAgentList() { m_flockAgentPawns.clear(); }
    int SizeOfFlock() const;

    // Without a body the leader stands still on its own object.
    Vec3 GetLeadVelocity() const { return m_flockLead ? m_flockLead->GetVelocity() : Vec3(); }
    Ref<SceneObject> GetLeadTransform() const
    {
        return m_flockLead ? m_flockLead->GetTransform() : GetObject();
    }

    float RepulsiveForce(float distance) const { return Maths::Divide(m_repulsiveRange, distance); }
    Vec3 CumulativeRepulsiveForce(Ref<FlockAgent> fromAgent) const;

    /// Of the others; on a tie, the one that joined first.
    Ref<FlockAgent> GetClosestAgent(Ref<FlockAgent> fromTarget) const;
    /// `radius` is compared with the square of the distance.
    Ref<FlockAgent> GetClosestAgentThatCanDoSomething(
        Ref<FlockAgent> fromAgent, const CanAgentDoSomething& canDoDelegate, float radius) const;
    /// The leader counts as one of the flock.
    Vec3 GetCentrePosition() const;

    float MinAttractionRange() const { return m_minAttractionRange; }
    float MaxAttractionRange() const { return m_maxAttractionRange; }
    float RepulsionWeighting() const { return m_repulsionWeighting; }
    float VelocityMatchWeighting() const { return m_velocityMatchWeighting; }
    float AttractionWeighting() const { return m_attractionWeighting; }
    float MaxVelocity() const { return m_maxVelocity; }

private:
    float m_repulsiveRange = 1.5f;
    float m_minAttractionRange = 2;
    float m_maxAttractionRange = 8;
    float m_repulsionWeighting = 2;
    float m_velocityMatchWeighting = 0.5f;
    float m_attractionWeighting = 46.8f;
    float m_maxVelocity = 10;

    std::vector<Ref<FlockAgent>> m_flockAgentPawns;
    Ref<IFlockLead> m_flockLead;

    COMPONENT(FlockLead, BaseBehaviour, m_repulsiveRange, m_minAttractionRange,
        m_maxAttractionRange, m_repulsionWeighting, m_velocityMatchWeighting, m_attractionWeighting,
        m_maxVelocity);
};

} // namespace VXGameplay
