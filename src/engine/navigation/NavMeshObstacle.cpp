/*
 * Joins the crowd while enabled; clearing m_lastPosition first keeps a move made while off from
 * counting as velocity.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/NavigationSystem.h"

void NavMeshObstacle::OnEnable()
{
    m_lastPosition.reset();
    NavigationSystem::Get().Add(*this);
}

void NavMeshObstacle::OnDisable()
{
    NavigationSystem::Get().Remove(*this);
}
