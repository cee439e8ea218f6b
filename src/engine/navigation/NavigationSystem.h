/*
 * Keeps the lists of surfaces, agents and obstacles that are switched on, and steps the agents
 * over the newest surface. The components enter themselves in OnEnable and leave in OnDisable; the
 * lists hold plain pointers, so a component must have left before it is destroyed.
 */
#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Engine.h"

/// Moves all agents once a frame, in the order in which they were switched on, round each other and
/// the obstacles.
class NavigationSystem : public EngineSystem {
public:
    static NavigationSystem& Get() { return Engine::System<NavigationSystem>(); }

    void OnPhase(FramePhase phase) override;

    void Add(NavMeshSurface& surface) { m_surfaces.push_back(&surface); }
    void Remove(NavMeshSurface& surface) { std::erase(m_surfaces, &surface); }
    void Add(NavMeshAgent& agent) { m_agents.push_back(&agent); }
    void Remove(NavMeshAgent& agent) { std::erase(m_agents, &agent); }
    void Add(NavMeshObstacle& obstacle) { m_obstacles.push_back(&obstacle); }
    void Remove(NavMeshObstacle& obstacle) { std::erase(m_obstacles, &obstacle); }

    // When the newest surface is switched off, the one before it in the list takes over.
    Ref<NavMeshSurface> GetSurface() const
    {
        return m_surfaces.empty() ? nullptr : m_surfaces.back();
    }

private:
    NavMesh& GetMesh();

    std::vector<NavMeshSurface*> m_surfaces;
    std::vector<NavMeshAgent*> m_agents;
    std::vector<NavMeshObstacle*> m_obstacles;
    std::vector<NavMeshAgent::Presence> m_crowd;

    Ref<NavMeshSurface> m_surveyed;
    // The surface owns the mesh; this refers to it between surveys.
    Ref<NavMesh> m_mesh;
    double m_nextSurvey = 0;
};
