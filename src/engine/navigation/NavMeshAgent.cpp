/*
 * Moves an agent along its Route and decides at each step how it deals with the others.
 * SetDestination plans at once; after that the NavigationSystem calls Advance, which settles the
 * agent on the mesh, sets its pace, steers with ChooseSwerve and lets LookAhead pass, turn or stop
 * the step. m_placedAt holds where Place last put the object, so if the object is elsewhere,
 * something else moved it and Settle begins the route anew. m_destination outlives a lost way, and
 * Settle plans towards it again once the agent is back on the mesh.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/Route.h"

namespace {

/// How far ahead an agent minds the others.
constexpr float LOOK_AHEAD = 2;
/// Over this last stretch to its goal it minds them less and less.
constexpr float FINAL_APPROACH = 1.2f;
/// The tangent of the widest angle by which it leaves its way.
constexpr float WIDEST_SWERVE = 1.2f;
// From hard left to hard right, -1 to 1, thus takes a third of a second.
constexpr float SWERVE_CHANGE_PER_SECOND = 6;
/// Two who meet head on both take each other to be a little to the left.
constexpr float KEEP_RIGHT = 0.05f;
constexpr float PLACEMENT_TOLERANCE = 0.001f;
/// Below this pace, in metres a second, one is standing, and is not walked into.
constexpr float STANDING_PACE = 0.1f;
/// One who waits beside another looks this far ahead, so that it keeps waiting while at rest.
constexpr float SHORTEST_LOOK = 0.05f;

Vec3 Flat(Vec3 v)
{
    return { v.x, 0, v.z };
}

Vec3 RightOf(Vec3 heading)
{
    return { heading.z, 0, -heading.x };
}

NavMesh* FindMesh()
{
    const Ref<NavMeshSurface> surface = NavMeshSurface::GetActive();
    return surface ? &surface->GetMesh() : nullptr;
}

} // namespace

NavMeshAgent::NavMeshAgent() : m_route(std::make_unique<Route>()) { }

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable()
{
    NavigationSystem::Get().Add(*this);
}

void NavMeshAgent::OnDisable()
{
    NavigationSystem::Get().Remove(*this);
}

bool NavMeshAgent::SetDestination(Vec3 destination)
{
    // Makes it cheap to set the same goal in every frame: with a way there and the object unmoved,
    // nothing is planned again.
    const bool isUnchanged = m_hasWay && m_destination == destination
        && glm::distance(GetObject()->GetPosition(), m_placedAt) <= PLACEMENT_TOLERANCE;
    if (isUnchanged) {
        return true;
    }
    m_destination.reset();
    m_hasWay = false;
    m_isBeside = false;
    NavMesh* mesh = FindMesh();
    // The old goal is cleared before this, or Settle would first plan a way to it. The new one is
    // stored even when the agent is off the mesh, so that a later Advance can plan it.
    const bool isOnMesh = mesh && Settle(*mesh);
    m_destination = destination;
    if (isOnMesh) {
        Plan(*mesh);
    }
    return m_hasWay;
}

void NavMeshAgent::ResetPath()
{
    m_destination.reset();
    m_hasWay = false;
    m_isBeside = false;
    m_velocity = {};
    m_pace = 0;
}

float NavMeshAgent::GetRemainingDistance() const
{
    if (!m_destination) {
        return 0;
    }
    if (m_isBeside) {
        return 0;
    }
    return m_hasWay ? m_route->GetLength() : std::numeric_limits<float>::infinity();
}

bool NavMeshAgent::Warp(Vec3 position)
{
    ResetPath();
    GetObject()->SetPosition(position);
    NavMesh* mesh = FindMesh();
    return mesh && Settle(*mesh);
}

bool NavMeshAgent::Settle(NavMesh& mesh)
{
    const Vec3 position = GetObject()->GetPosition();
    if (m_route->IsOn(mesh) && glm::distance(position, m_placedAt) <= PLACEMENT_TOLERANCE) {
        return true;
    }
    m_hasWay = false;
    if (!m_route->Begin(mesh, position)) {
        return false;
    }
    Place(m_route->GetPosition());
    Plan(mesh);
    return true;
}

void NavMeshAgent::Plan(NavMesh& mesh)
{
    m_hasWay = m_destination && m_route->Plan(mesh, *m_destination);
}

void NavMeshAgent::Advance(NavMesh& mesh, std::span<const Presence> crowd)
{
    m_isBeside = false;
    if (!Settle(mesh) || !m_hasWay || m_route->GetLength() <= std::max(m_stoppingDistance, 0.0f)) {
        m_velocity = {};
        m_pace = m_swerve = 0;
        return;
    }
    const float seconds = Time::Delta();
    const float left = m_route->GetLength() - m_stoppingDistance;
    // The pace from which it can just stop within what is left, the root of 2ad: with an
    // acceleration of 8 and 0.25 left it is 2. The early return above keeps `left` over 0.
    const float brakingPace = std::sqrt(2 * m_acceleration * left);
    m_pace = std::min(Maths::MoveTowards(m_pace, m_speed, m_acceleration * seconds), brakingPace);

    const Vec3 from = m_route->GetPosition();
    const Vec3 toCorner = Flat(m_route->GetCorners().front() - from);
    const Vec3 heading = Maths::Normalised(toCorner);
    m_swerve = Maths::MoveTowards(
        m_swerve, ChooseSwerve(heading, crowd), SWERVE_CHANGE_PER_SECOND * seconds);
    // Near a corner the swerve dies away, or the agent would circle it.
    const float swerve = m_swerve * WIDEST_SWERVE * Maths::Clamp01(glm::length(toCorner));
    const Vec3 direction = Maths::Normalised(heading + RightOf(heading) * swerve);
    Vec3 step = direction * std::min(m_pace * seconds, m_route->GetLength());
    const Way way = LookAhead(from, step, crowd);
    if (way == Way::TAKEN || way == Way::CROSSED) {
        m_isBeside = way == Way::TAKEN;
        m_velocity = {};
        m_pace = m_swerve = 0;
        if (m_isBeside) {
            MakeRoom(mesh, crowd);
        }
        return;
    }

    m_route->MoveTo(mesh, from + step);
    // Stepping aside into a wall, it has come as near as it can.
    m_isBeside =
        way == Way::ASIDE && glm::distance(m_route->GetPosition(), from) < glm::length(step) / 2;
    // Taken from the distance really covered, which can be shorter than the step. The
    // NavigationSystem runs no step while no time passes, so `seconds` is not 0.
    m_velocity = (m_route->GetPosition() - from) / seconds;
    Place(m_route->GetPosition());
    // `direction` is not changed by LookAhead, so one who steps aside keeps facing along its way.
    GetObject()->SetRotation(Maths::RotateTowards(
        GetObject()->GetRotation(), Maths::LookRotation(direction), m_angularSpeed * seconds));
}

float NavMeshAgent::ChooseSwerve(Vec3 heading, std::span<const Presence> crowd) const
{
    const float lookAhead = std::min(LOOK_AHEAD, m_route->GetLength());
    float swerve = 0;
    for (const Presence& other : crowd) {
        const Vec3 offset = other.position - m_placedAt;
        const float ahead = offset.x * heading.x + offset.z * heading.z;
        const float clearance = m_radius + other.radius;
        if (other.agent == this || ahead > lookAhead || ahead < -m_radius) {
            continue;
        }
        // Positive is to the right. With both radii 0.35, one who stands dead ahead at 1.35 gives
        // -0.05 here, 0.65 lacking, and so a swerve of 0.65 to the right before the scaling at the
        // end.
        const float beside = glm::dot(offset, RightOf(heading)) - KEEP_RIGHT;
        // This relies on Advance having set m_pace for the step. One who is ahead and moves off at
        // least as fast needs no steering round.
        const bool isGettingAway = glm::dot(other.velocity, heading) >= m_pace && ahead > clearance;
        if (std::abs(beside) < clearance && !isGettingAway) {
            const float lacking = clearance - std::abs(beside);
            // The lower bound on the divisor stops the swerve from shooting up, or changing sides,
            // as the other draws level.
            swerve -= Maths::Sign(beside) * lacking / std::max(ahead - m_radius, m_radius);
        }
    }
    return Maths::Clamp(swerve, -1, 1) * Maths::Clamp01(m_route->GetLength() / FINAL_APPROACH);
}

NavMeshAgent::Way NavMeshAgent::LookAhead(
    Vec3 from, Vec3& step, std::span<const Presence> crowd) const
{
    const float reach = glm::length(step);
    // From rest, with an acceleration of 8 and 60 frames a second, the first step is only about
    // 0.002 long and could seem clear when the next ones are not. The look is therefore stretched
    // to 0.05, while the step keeps its length.
    const float lookScale = reach > 0 ? std::max(reach, SHORTEST_LOOK) / reach : 0;
    const Vec3 look = step * lookScale;
    const bool isNearGoal = m_route->GetLength() <= FINAL_APPROACH;
    const auto isInWay = [&](const Presence& other, Vec3 position, Vec3 move) {
        const Vec3 offset = Flat(position - from);
        // Someone it already overlaps does not block a move that leads away from them.
        return other.agent != this && glm::dot(move, offset) > 0
            && glm::length(offset - move) < m_radius + other.radius;
    };
    Way way = Way::CLEAR;
    for (const Presence& other : crowd) {
        // Agents that have moved earlier in this step are taken where they are now.
        const Vec3 position =
            other.agent ? other.agent->GetObject()->GetPosition() : other.position;
        if (!isInWay(other, position, look)) {
            continue;
        }
        const bool hasArrived = other.agent && other.agent->HasArrived();
        const bool isStanding = hasArrived || glm::length(Flat(other.velocity)) < STANDING_PACE;
        // This counts at any distance from the goal, so a group grows outwards, each newcomer
        // stopping beside one who has arrived. Whoever has arrived has a destination, so reading
        // it is valid.
        const bool sharesGoal = hasArrived
            && glm::distance(Flat(*other.agent->m_destination), Flat(*m_destination))
                < m_radius + other.radius;
        const bool standsOnGoal = isStanding
            && glm::distance(Flat(position), Flat(*m_destination)) < m_radius + other.radius;
        if (sharesGoal || (isNearGoal && standsOnGoal)) {
            return Way::TAKEN;
        }
        if (!isNearGoal) {
            continue; // Farther off, it steers round the others.
        }
        if (!isStanding) {
            // The search goes on, since someone standing further down the list overrules one who
            // merely passes.
            way = Way::CROSSED;
            continue;
        }
        // Round one who stands short of the goal, on the side it leans to.
        const Vec3 right = RightOf(Maths::Normalised(Flat(position - from)));
        // Square to the line between the two and as long as the step, on the side to which the
        // step already points.
        const Vec3 aside = right * (glm::dot(step, right) < 0 ? -reach : reach);
        if (std::ranges::any_of(crowd, [&](const Presence& another) {
                return isInWay(another,
                    another.agent ? another.agent->GetObject()->GetPosition() : another.position,
                    aside * lookScale);
            })) {
            return Way::TAKEN;
        }
        step = aside;
        return Way::ASIDE;
    }
    return way;
}

// Adds up a push out of each overlap, such as 0.2 where radii that sum to 0.7 are 0.5 apart, and
// moves by the sum, but no faster than m_speed. The route moves along with the object, so the next
// Advance goes on from there.
void NavMeshAgent::MakeRoom(NavMesh& mesh, std::span<const Presence> crowd)
{
    const Vec3 from = m_route->GetPosition();
    Vec3 away;
    for (const Presence& other : crowd) {
        const Vec3 position =
            other.agent ? other.agent->GetObject()->GetPosition() : other.position;
        const Vec3 offset = Flat(from - position);
        const float overlap = m_radius + other.radius - glm::length(offset);
        if (other.agent != this && overlap > 0) {
            away += Maths::Normalised(offset) * overlap;
        }
    }
    const float length = glm::length(away);
    if (length > 0) {
        m_route->MoveTo(mesh, from + away * (std::min(length, m_speed * Time::Delta()) / length));
        Place(m_route->GetPosition());
    }
}

bool NavMeshAgent::HasArrived() const
{
    return m_isBeside || (m_hasWay && m_route->GetLength() <= std::max(m_stoppingDistance, 0.0f));
}

void NavMeshAgent::Place(Vec3 position)
{
    m_placedAt = position;
    GetObject()->SetPosition(position);
}
