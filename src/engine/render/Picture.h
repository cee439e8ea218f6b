#pragma once

#include "engine/base/Maths.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

/// An sRGB colour with straight alpha, a byte to a channel.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Colour colour);
    Colour ToColour() const { return { r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f }; }
    bool operator==(const Pixel&) const = default;
};

/// Pixels in main memory, row by row from the bottom left.
struct Picture {
    Vec2i size;
    std::vector<Pixel> pixels;

    static Picture Filled(Vec2i size, Pixel pixel = {});
    /// None for bytes that are not a picture file.
    static std::optional<Picture> Decode(std::string_view bytes);
    /// The size of a picture file, without the cost of decoding it.
    static std::optional<Vec2i> Measure(const std::filesystem::path& file);

    /// Each pixel the mean of the 2 x 2 below it, the last row or column of an odd side counting
    /// twice: the next level of a mipmap chain.
    Picture Halved() const;

    Pixel& At(int x, int y) { return pixels.at(static_cast<size_t>(y) * size.x + x); }
    Pixel At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * size.x + x); }

    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};
