#pragma once

#include "core/facade/CoreAccess.h"
#include "core/facade/Zuvadiri.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

/// Whether a finger went down in this frame, is held, or went up, as the input service sees it.
namespace VXInput {

inline bool GetMouseButtonDown(int fingerIndex)
{
    return VXCore::Zuvadiri::Core()->GetMouseButtonDown(fingerIndex);
}

inline bool GetMouseButton(int fingerIndex)
{
    return VXCore::Zuvadiri::Core()->GetMouseButton(fingerIndex);
}

inline bool GetMouseButtonUp(int fingerIndex)
{
    return VXCore::Zuvadiri::Core()->GetMouseButtonUp(fingerIndex);
}

} // namespace VXInput

namespace InputExtension {

/// The first finger's position, with both coordinates in screen widths.
inline Vec2 unescaledMousePosition()
{
    return Input::GetPosition() / static_cast<float>(std::max(Engine::Get().GetScreenSize().x, 1));
}

} // namespace InputExtension
