#include "core/facade/Vexmoor.h"
#include "core/popups/PopUpBase.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "levels/data/CustomerData.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "support/SmallGameTest.h"
#include "world/counter/ArcadeIdleMinigamePopUp.h"

#include <fmt/core.h>

#include <map>

namespace {

using PopUpFrames = SmallGameTest;

/// The pace of the game on a slow phone, or in software rendering.
constexpr double SLOW_FRAME = 1.0 / 22;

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

/// Where the card of a pop-up lies on the screen now, between those fractions of its height.
Rect CardBand(Ref<SceneObject> popUp, float low, float high)
{
    const Rect card = RectTransform::Of(popUp->Find("Panel"))->GetScreenRect();
    const float height = card.max.y - card.min.y;
    return { { card.min.x, card.min.y + low * height },
        { card.max.x, card.min.y + high * height } };
}

/// Runs frames of `step` seconds until the pop-up has gone or `frames` have run. Every frame in
/// which the pop-up shows at all must show what its card carries in `region`, never a bare card.
/// Answers how many frames showed it.
int ExpectContentWhileShown(Ref<SceneObject> popUp, const std::function<Rect()>& region,
    std::string_view when, double step, int frames)
{
    int shown = 0;
    for (int frame = 0; frame < frames && popUp; ++frame, Engine::Get().RunFrame(step)) {
        const float alpha = popUp->GetComponent<CanvasGroup>()->GetAlpha();
        if (alpha < 0.3f) {
            continue;
        }
        ++shown;
        const Picture picture = Graphics::Capture();
        const float detail = ShareOfDetail(picture, region(), alpha);
        EXPECT_GT(detail, 0.08f) << when << ", frame " << frame;
        if (detail <= 0.08f) {
            SavePicture(picture, fmt::format("{}-{}-{}", popUp->GetName(), when, frame));
        }
    }
    return shown;
}

// Every frame in which the settings window shows at all, as it opens and as it closes, shows its
// rows on it, never a bare card.
TEST_F(PopUpFrames, TheSettingsWindowShowsItsRowsFromItsFirstFrameToItsLast)
{
    OpenGame();
    Finger finger;
    for (const double step : { Engine::STEADY_STEP, SLOW_FRAME }) {
        const std::string pace = step == SLOW_FRAME ? "slowly" : "steadily";
        finger.Tap("#ArcadeIdleScreen(Clone)/Settings");
        const Ref<SceneObject> popUp = Scenes::FindObject("#PopUp-Settings(Clone)");
        ASSERT_TRUE(popUp);
        const auto card = [&] { return CardBand(popUp, 0, 1); };
        EXPECT_GT(ExpectContentWhileShown(popUp, card, "opening " + pace, step, 40), 3);
        finger.Tap("#Close");
        EXPECT_GT(ExpectContentWhileShown(popUp, card, "closing " + pace, step, 40), 2);
        EXPECT_FALSE(popUp) << pace;
    }
}

// The offer of a minigame shows its customer on the card while the card comes up, and keeps them
// there until it has gone, though the customer greets the player only once the card is up.
TEST_F(PopUpFrames, TheMinigameOfferIsNeverABareCard)
{
    Boot();
    Vexmoor::SetBool("ftue_complete", true, ArcadeIdleMinigamePopUp::NO_THANKS_FTUE_KEY);
    OpenGame();
    const auto offer =
        VXCore::PopUpBase::ShowPopup<ArcadeIdleMinigamePopUp>(ArcadeIdleMinigamePopUp::PATH);
    ASSERT_TRUE(offer);
    offer->Config(Assets::Load<CustomerData>("Configs/Customers/Shooting/Archer"));
    const Ref<SceneObject> popUp = offer->GetObject();
    // Between the title and the buttons: the customer's portrait.
    const auto middle = [&] { return CardBand(popUp, 0.3f, 0.7f); };
    EXPECT_GT(ExpectContentWhileShown(popUp, middle, "opening", SLOW_FRAME, 60), 40);
    ASSERT_TRUE(Finger::CanReach(popUp->Find("#NoThanks")));

    Finger().Tap(popUp->Find("#NoThanks"));
    EXPECT_GT(ExpectContentWhileShown(popUp, middle, "closing", SLOW_FRAME, 40), 8);
    EXPECT_FALSE(popUp);
}

} // namespace
