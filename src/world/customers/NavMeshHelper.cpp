/*
 * Asks the active navigation surface for a path; without a surface the answer is false.
 */
#include "world/customers/NavMeshHelper.h"

#include "engine/navigation/NavMeshSurface.h"

bool NavMeshHelper::IsPathValid(Vec3 target) const
{
    const Ref<NavMeshSurface> surface = NavMeshSurface::GetActive();
    return surface && surface->FindPath(GetObject()->GetPosition(), target).has_value();
}
