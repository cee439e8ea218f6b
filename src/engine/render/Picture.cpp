#include "engine/render/Picture.h"

#include "engine/base/Files.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int CHANNELS = sizeof(Pixel);

uint8_t ToByte(float value)
{
    return static_cast<uint8_t>(Maths::RoundToInt(Maths::Clamp01(value) * 255));
}

/// Files count their rows from the top.
void CopyUpsideDown(const void* from, void* to, Vec2i size)
{
    const size_t rowBytes = static_cast<size_t>(size.x) * CHANNELS;
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(static_cast<char*>(to) + rowBytes * y,
            static_cast<const char*>(from) + rowBytes * (size.y - 1 - y), rowBytes);
    }
}

} // namespace

Pixel Pixel::From(Colour colour)
{
    return { ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a) };
}

Picture Picture::Filled(Vec2i size, Pixel pixel)
{
    size = glm::max(size, 0);
    return { size, std::vector(static_cast<size_t>(size.x) * size.y, pixel) };
}

std::optional<Picture> Picture::Decode(std::string_view bytes)
{
    Vec2i size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
            Maths::Saturate<int>(bytes.size()), &size.x, &size.y, nullptr, CHANNELS),
        stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }
    Picture picture = Filled(size);
    CopyUpsideDown(decoded.get(), picture.pixels.data(), size);
    return picture;
}

std::optional<Vec2i> Picture::Measure(const std::filesystem::path& file)
{
    Vec2i size;
    return stbi_info(file.c_str(), &size.x, &size.y, nullptr) ? std::optional(size) : std::nullopt;
}

Picture Picture::Halved() const
{
    const Vec2i half = glm::max(size / 2, Vec2i(1));
    Picture halved { .size = half,
        .pixels = std::vector<Pixel>(static_cast<size_t>(half.x) * half.y) };
    const auto at = [&](int x, int y) {
        return pixels[static_cast<size_t>(std::min(y, size.y - 1)) * size.x
            + std::min(x, size.x - 1)];
    };
    const auto mean = [](int a, int b, int c, int d) {
        return static_cast<uint8_t>((a + b + c + d + 2) / 4);
    };
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const Pixel p = at(2 * x, 2 * y);
            const Pixel q = at(2 * x + 1, 2 * y);
            const Pixel r = at(2 * x, 2 * y + 1);
            const Pixel s = at(2 * x + 1, 2 * y + 1);
            halved.pixels[static_cast<size_t>(y) * half.x + x] = { mean(p.r, q.r, r.r, s.r),
                mean(p.g, q.g, r.g, s.g), mean(p.b, q.b, r.b, s.b), mean(p.a, q.a, r.a, s.a) };
        }
    }
    return halved;
}

bool Picture::SavePng(const std::filesystem::path& file) const
{
    std::vector<Pixel> rows(pixels.size());
    CopyUpsideDown(pixels.data(), rows.data(), size);
    std::string bytes;
    const auto append = [](void* text, void* data, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), count);
    };
    return stbi_write_png_to_func(append, &bytes, size.x, size.y, CHANNELS, rows.data(), 0)
        && Files::Write(std::filesystem::absolute(file), bytes);
}
