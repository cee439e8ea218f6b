/*
 * Turns the flock's forces into one velocity for one agent. In each frame `Update` combines the
 * leader's velocity, the push from the mates and the pull toward the leader, limits the result and
 * passes it to the body.
 */
#include "framework/flocking/FlockAgent.h"

#include "engine/base/Random.h"
#include "framework/flocking/FlockLead.h"

namespace VXGameplay {

void FlockAgent::Start()
{
    m_personalSpaceWeighting =
        Random::Range(m_minPersonalSpaceWeighting, m_maxPersonalSpaceWeighting);
}

void FlockAgent::Update()
{
    // Stays zero without a leader or leave to move, so the body is told to stop;
    // `m_lastKnownVelocity` keeps its older value.
    Vec3 velocity;
    if (m_canMove && m_flockLead) {
        velocity =
            Maths::ClampLength(CalculateFlockVelocity(*m_flockLead), m_flockLead->MaxVelocity());
        m_lastKnownVelocity = velocity;
    }
    if (m_flockableAgent) {
        m_flockableAgent->SetVelocity(velocity);
    }
}

void FlockAgent::SetFlockLead(Ref<FlockLead> flockLead)
{
    // Leaving first keeps the agent out of two flocks, and out of one list twice when the same
    // leader is set again.
    if (m_flockLead) {
        m_flockLead->RemoveAgent(this);
    }
    m_flockLead = flockLead;
    if (m_flockLead) {
        m_flockLead->RegisterFlockAgent(this);
    }
}

Vec3 FlockAgent::GroundOffsetTo(Ref<SceneObject> other) const
{
    return Maths::ProjectOnPlane(other->GetPosition() - GetObject()->GetPosition(), Maths::UP);
}

Vec3 FlockAgent::CalculateFlockVelocity(const FlockLead& lead)
{
    const Vec3 matching = lead.GetLeadVelocity() * lead.VelocityMatchWeighting();
    const Vec3 push =
        lead.CumulativeRepulsiveForce(this) * lead.RepulsionWeighting() * m_personalSpaceWeighting;
    if (m_followMode == FollowMode::DONT_MOVE_TOWARDS_LEADER) {
        // With no pull to hold the flock together, the full push would scatter it.
        constexpr float UNOPPOSED_PUSH = 0.05f;
        return matching + push * UNOPPOSED_PUSH;
    }
    const Vec3 toLead = GroundOffsetTo(lead.GetLeadTransform());
    // With a range of 2 to 8, a distance of 5 gives 0.5, which a weighting of 46.8 makes 23.4
    // before `Update` limits the sum.
    const float pull = Maths::InverseLerp(
        lead.MinAttractionRange(), lead.MaxAttractionRange(), glm::length(toLead));
    return matching + Maths::Normalised(toLead) * pull * lead.AttractionWeighting() + push;
}

} // namespace VXGameplay
