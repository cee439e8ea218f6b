/*
 * Keeps the last insets given and takes them off the current screen size on each call.
 */
#include "engine/ui/SafeArea.h"

#include "engine/scene/Engine.h"

namespace SafeArea {
namespace {
Vec4 s_insets;
}

Rect Get()
{
    const Vec2 screen = Engine::Get().GetScreenSize();
    return { { s_insets.x, s_insets.y }, screen - Vec2(s_insets.z, s_insets.w) };
}

void SetInsets(Vec4 insets)
{
    s_insets = insets;
}

} // namespace SafeArea
