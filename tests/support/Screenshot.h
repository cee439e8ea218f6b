#pragma once

#include "engine/render/Graphics.h"

#include <gmock/gmock.h>

#include <string_view>

/// Draws the screen as things stand and saves it as screenshots/`name`.png beside the test program.
Picture SaveScreenshot(std::string_view name);
/// Saves `picture` as screenshots/`name`.png beside the test program.
void SavePicture(const Picture& picture, std::string_view name);

/// For a `Pixel`: each channel lies within `tolerance` (of 255) of the colour "#RRGGBB[AA]".
testing::Matcher<Pixel> IsColour(std::string_view hex, int tolerance = 4);

void PrintTo(const Pixel& pixel, std::ostream* out);
