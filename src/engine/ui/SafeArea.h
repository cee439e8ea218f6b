#pragma once

#include "engine/base/Maths.h"

/// The part of the screen that notches and rounded corners leave free. A window has it all.
namespace SafeArea {

/// In screen pixels.
Rect Get();
/// The pixels lost at the left, bottom, right and top.
void SetInsets(Vec4 insets);

} // namespace SafeArea
