/*
 * Keeps the list of a flock's agents and answers questions of distance and force from it.
 * Destroyed agents remain as empty references until the next registration, so the methods that
 * walk the list pass over them.
 */
#include "framework/flocking/FlockLead.h"

#include "framework/flocking/FlockAgent.h"

namespace VXGameplay {

// Does not look for duplicates: an agent listed twice would push and count twice.
// `FlockAgent::SetFlockLead` removes the agent from its old leader first.
int FlockLead::RegisterFlockAgent(Ref<FlockAgent> agent)
{
    std::erase(m_flockAgentPawns, nullptr);
    m_flockAgentPawns.push_back(agent);
    return SizeOfFlock();
}

void FlockLead::RemoveAgent(Ref<FlockAgent> agentToRemove)
{
    std::erase(m_flockAgentPawns, agentToRemove);
}

int FlockLead::SizeOfFlock() const
{
    return static_cast<int>(std::ranges::count_if(m_flockAgentPawns, &Ref<FlockAgent>::Get));
}

Vec3 FlockLead::CumulativeRepulsiveForce(Ref<FlockAgent> fromAgent) const
{
    constexpr float REACH_IN_RANGES = 10;
    Vec3 force;
    for (const Ref<FlockAgent>& mate : m_flockAgentPawns) {
        if (!mate || mate == fromAgent) {
            continue;
        }
        const Vec3 toMate = fromAgent->GroundOffsetTo(mate->GetObject());
        // With a range of 1.5, mates push from nearer than 15. One at distance 3 adds 1.5 / 3 =
        // 0.5, directed away from it.
        if (const float distance = glm::length(toMate);
            distance < REACH_IN_RANGES * m_repulsiveRange) {
            force -= Maths::Normalised(toMate) * RepulsiveForce(distance);
        }
    }
    return force;
}

Ref<FlockAgent> FlockLead::GetClosestAgent(Ref<FlockAgent> fromTarget) const
{
    return GetClosestAgentThatCanDoSomething(
        fromTarget, [](Ref<FlockAgent>) { return true; }, INFINITY);
}

Ref<FlockAgent> FlockLead::GetClosestAgentThatCanDoSomething(
    Ref<FlockAgent> fromAgent, const CanAgentDoSomething& canDoDelegate, float radius) const
{
    Ref<FlockAgent> closest;
    for (const Ref<FlockAgent>& mate : m_flockAgentPawns) {
        if (!mate || mate == fromAgent || !canDoDelegate(mate)) {
            continue;
        }
        if (const float squared =
                Maths::LengthSquared(fromAgent->GroundOffsetTo(mate->GetObject()));
            squared < radius) {
            // The limit shrinks to the best square so far. A starting `radius` of 25 admits mates
            // nearer than 5.
            radius = squared;
            closest = mate;
        }
    }
    return closest;
}

Vec3 FlockLead::GetCentrePosition() const
{
    Vec3 sum = GetObject()->GetPosition();
    for (const Ref<FlockAgent>& agent : m_flockAgentPawns) {
        if (agent) {
            sum += agent->GetObject()->GetPosition();
        }
    }
    // The sum began with this object's own position, hence the 1, which also keeps the divisor
    // above zero for an empty flock.
    return sum / static_cast<float>(SizeOfFlock() + 1);
}

} // namespace VXGameplay
