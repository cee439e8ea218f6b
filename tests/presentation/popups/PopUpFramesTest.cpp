#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "support/SmallGameTest.h"

#include <fmt/core.h>

#include <map>

namespace {

using PopUpFrames = SmallGameTest;

/// The share of the rectangle's pixels that stand out from its commonest colour, as the rows and
/// symbols on a card do; a bare card has next to none. Seen through `alpha`, all stands out less.
float ShareOfDetail(const Picture& picture, const Rect& rect, float alpha)
{
    const Vec2i low = glm::max(Vec2i(rect.min), Vec2i(0));
    const Vec2i high = glm::min(Vec2i(rect.max), picture.size);
    std::map<uint32_t, int> counts;
    std::vector<Pixel> pixels;
    for (int y = low.y; y < high.y; y += 2) {
        for (int x = low.x; x < high.x; x += 2) {
            const Pixel pixel = picture.At(x, y);
            pixels.push_back(pixel);
            ++counts[(pixel.r >> 3) << 10 | (pixel.g >> 3) << 5 | pixel.b >> 3];
        }
    }
    if (pixels.empty()) {
        return 0;
    }
    const uint32_t commonest =
        std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    const auto channel = [](uint32_t key, int shift) {
        return static_cast<int>(key >> shift & 31) << 3;
    };
    const int r = channel(commonest, 10);
    const int g = channel(commonest, 5);
    const int b = channel(commonest, 0);
    const auto standsOut = [&](const Pixel& pixel) {
        return std::abs(pixel.r - r) + std::abs(pixel.g - g) + std::abs(pixel.b - b) > 80 * alpha;
    };
    return static_cast<float>(std::ranges::count_if(pixels, standsOut))
        / static_cast<float>(pixels.size());
}

// Every frame in which the settings window shows at all, as it opens and as it closes, shows its
// rows on it, never a bare card.
TEST_F(PopUpFrames, TheSettingsWindowShowsItsRowsFromItsFirstFrameToItsLast)
{
    OpenGame();
    Finger finger;
    finger.Tap("#ArcadeIdleScreen(Clone)/Settings");
    const Ref<SceneObject> popUp = Scenes::FindObject("#PopUp-Settings(Clone)");
    ASSERT_TRUE(popUp);
    const auto check = [&](std::string_view when) {
        int frames = 0;
        for (int frame = 0; frame < 40 && popUp; ++frame, Step()) {
            const float alpha = popUp->GetComponent<CanvasGroup>()->GetAlpha();
            if (alpha < 0.3f) {
                continue;
            }
            ++frames;
            const Picture picture = Graphics::Capture();
            const float detail = ShareOfDetail(
                picture, RectTransform::Of(popUp->Find("Panel"))->GetScreenRect(), alpha);
            EXPECT_GT(detail, 0.08f) << when << ", frame " << frame;
            if (detail <= 0.08f) {
                SavePicture(picture, fmt::format("settings-{}-{}", when, frame));
            }
        }
        EXPECT_GT(frames, 3) << when;
    };
    check("opening");
    finger.Tap("#Close");
    check("closing");
}

} // namespace
