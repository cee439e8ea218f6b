/*
 * Runs the navigation step of a frame: it fetches the mesh, records everyone in m_crowd and then
 * lets each agent advance. Recording comes first, so that the agents choose their swerve from the
 * same positions and velocities, whoever moves first.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/navigation/NavMesh.h"

namespace {

/// Scenery that is bouncing into place would otherwise have its tiles built in every frame.
constexpr double SECONDS_BETWEEN_SURVEYS = 0.25;

} // namespace

void NavigationSystem::OnPhase(FramePhase phase)
{
    if (phase != FramePhase::NAVIGATION || m_surfaces.empty() || Time::Delta() <= 0) {
        return;
    }
    NavMesh& mesh = GetMesh();
    m_crowd.clear();
    for (const NavMeshAgent* agent : m_agents) {
        m_crowd.push_back(
            { agent, agent->GetObject()->GetPosition(), agent->GetVelocity(), agent->GetRadius() });
    }
    for (NavMeshObstacle* obstacle : m_obstacles) {
        const Vec3 position = obstacle->GetObject()->GetPosition();
        // The first step after switching on has no last position and gives a velocity of 0. Later,
        // moving 0.1 in 0.02 seconds gives 5 a second.
        const Vec3 last = obstacle->m_lastPosition.value_or(position);
        obstacle->m_lastPosition = position;
        m_crowd.push_back(
            { nullptr, position, (position - last) / Time::Delta(), obstacle->m_radius });
    }
    for (NavMeshAgent* agent : m_agents) {
        agent->Advance(mesh, m_crowd);
    }
}

NavMesh& NavigationSystem::GetMesh()
{
    // A change of surface is surveyed at once, without waiting for the interval. OnPhase has made
    // sure that there is a surface.
    if (m_surveyed != GetSurface() || Time::PreciseNow() >= m_nextSurvey) {
        m_surveyed = GetSurface();
        m_mesh = &m_surveyed->GetMesh();
        m_nextSurvey = Time::PreciseNow() + SECONDS_BETWEEN_SURVEYS;
    }
    return *m_mesh;
}
