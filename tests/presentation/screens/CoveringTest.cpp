#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "levels/dialogue/DialogueSystemConfig.h"
#include "support/Dealer.h"
#include "support/Haggler.h"
#include "support/Screenshot.h"
#include "support/StageTest.h"
#include "world/events/GameplayEvents.h"

#include <fmt/core.h>

#include <utility>

namespace {

/// What the screen would show at each frame's drawing: which of two screens, and whether the
/// second had been started.
class ScreenWatch : public EngineSystem {
public:
    void OnPhase(FramePhase phase) override
    {
        if (phase != FramePhase::DRAWING || !isWatching) {
            return;
        }
        const auto isShown = [](std::string_view path) {
            const Ref<SceneObject> screen = Scenes::FindObject(path);
            const Ref<CanvasGroup> group = screen ? screen->GetComponent<CanvasGroup>() : nullptr;
            return screen && screen->IsActiveInHierarchy() && (!group || group->GetAlpha() > 0);
        };
        const bool old = isShown(oldScreen);
        const bool fresh = isShown(newScreen);
        both += old && fresh;
        if (fresh && !firstSight) {
            firstSight =
                Scenes::FindObject(std::string(newScreen) + "/" + hiddenAtFirst)->IsActive();
        }
    }

    bool isWatching = false;
    std::string oldScreen;
    std::string newScreen;
    /// A part that the new screen hides as it starts.
    std::string hiddenAtFirst;
    int both = 0;
    /// Whether that part showed in the first frame that showed the new screen.
    std::optional<bool> firstSight;
};

class Covering : public StageTest {
protected:
    static bool Overlap(const Rect& a, const Rect& b)
    {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    /// Where `path` shows on the screen, or none when it shows nowhere.
    static std::optional<Rect> Shown(std::string_view path)
    {
        const Ref<SceneObject> object = Scenes::FindObject(path);
        if (!object || !object->IsActiveInHierarchy()) {
            return std::nullopt;
        }
        const Rect rect = RectTransform::Of(object)->GetScreenRect();
        const Vec2 screen = Camera::Main()->GetPixelSize();
        const bool isOnScreen = rect.max.x > 0 && rect.min.x < screen.x && rect.max.y > 0
            && rect.min.y < screen.y && rect.Size().x > 0 && rect.Size().y > 0;
        return isOnScreen ? std::optional(rect) : std::nullopt;
    }

    /// The screen's rectangle round what shows of the models of the object and all below it.
    static Rect ScreenBoundsOf(Ref<SceneObject> object)
    {
        const Rect screen { Vec2(0), Camera::Main()->GetPixelSize() };
        Rect rect { Vec2(INFINITY), Vec2(-INFINITY) };
        for (const Ref<MeshRenderer> part : object->GetComponentsInChildren<MeshRenderer>()) {
            for (const Vec3& vertex : part->GetMesh()->GetData().positions) {
                const Vec2 at =
                    Camera::Main()->WorldToScreenPoint(part->GetObject()->TransformPoint(vertex));
                if (screen.Contains(at)) {
                    rect.min = glm::min(rect.min, at);
                    rect.max = glm::max(rect.max, at);
                }
            }
        }
        return rect;
    }

    /// A stage of the third level, with tips in the jar, which shows its claim button.
    void OpenWithTips(int stage)
    {
        OpenStage(2, stage);
        for (int tip = 0; tip < 3; ++tip) {
            GameplayEvents::SendCustomerLeftTip();
        }
    }

    /// Steps that many seconds, and answers the frames in which the two cover each other. The
    /// first frame that shows both is saved as `shot`.
    static int CountFramesCovering(
        std::string_view one, std::string_view other, float seconds, const std::string& shot)
    {
        int frames = 0;
        bool isSaved = false;
        for (int left = static_cast<int>(seconds * 60); left > 0; --left) {
            const auto a = Shown(one);
            const auto b = Shown(other);
            frames += a && b && Overlap(*a, *b);
            if (a && b && !std::exchange(isSaved, true)) {
                SaveScreenshot(shot);
            }
            Step();
        }
        return frames;
    }
};

// The banner that greets a new customer keeps clear of the wish, which a VIP states at once.
TEST_F(Covering, TheNewCustomerBannerKeepsClearOfTheWish)
{
    for (const auto& [level, vip] : { std::pair(0, false), std::pair(7, true) }) {
        RunOnce([&] {
            OpenStage(level, 2);
            if (vip) {
                TapWhenShown("#Accept");
            }
            EXPECT_EQ(CountFramesCovering("#NewCustomer/Ribbon",
                          "#SellingMinigameScreen(Clone)/Bubble/Card", 4,
                          fmt::format("ribbon-and-wish-{}", level)),
                0)
                << "level " << level;
        });
    }
}

// The close-up on the price tag brings the shop's sign to the top of the screen, where the level's
// number and bar would sit on it: they sit on a header that covers it.
TEST_F(Covering, ThePricingHeaderHoldsTheLevelInATallOrAWideWindow)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenStage(0, 1);
            ASSERT_TRUE(StepUntil(Dealer::CanWrite, 6));
            const auto header = Shown("#PricingMinigameScreen(Clone)/Header");
            ASSERT_TRUE(header) << size.x << 'x' << size.y;
            const Vec2 screen = Camera::Main()->GetPixelSize();
            EXPECT_GE(header->max.y, screen.y);
            EXPECT_LE(header->min.x, 0);
            EXPECT_GE(header->max.x, screen.x);
            for (const char* part : { "Progress/Level", "Progress/Bar", "Cash" }) {
                const Rect rect = *Shown(fmt::format("#PricingMinigameScreen(Clone)/{}", part));
                EXPECT_GE(rect.min.y, header->min.y) << part << " at " << size.x << 'x' << size.y;
            }
            SaveScreenshot(fmt::format("pricing-header-{}x{}", size.x, size.y));
        });
    }
}

// On its way up into the close-up and while a price is written, the tag stays clear of the tip jar,
// which holds tips to claim.
TEST_F(Covering, TheTipJarKeepsClearOfThePriceTag)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenWithTips(1);
            const Ref<SceneObject> tag = Scenes::FindObject("Pricing")->Find("Tag/Card");
            int frames = 0;
            for (int frame = 0; frame < 6 * 60; ++frame) {
                const Rect card = ScreenBoundsOf(tag);
                for (const char* part : { "#TipJar/Glass", "#TipJar/Amount", "#TipJar/Claim" }) {
                    const auto jar = Shown(part);
                    if (jar && Overlap(*jar, card) && frames++ == 0) {
                        SaveScreenshot(fmt::format("tip-jar-{}x{}", size.x, size.y));
                        ADD_FAILURE() << part << " covers the tag at " << size.x << 'x' << size.y
                                      << " in frame " << frame;
                    }
                }
                Step();
            }
        });
    }
}

// Raised clear of the tag, the jar with its tips still keeps below the wish of the customer at the
// counter.
TEST_F(Covering, TheTipJarKeepsClearOfTheWish)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            OpenWithTips(2);
            // The wish comes after the customer's intro, and grows for a moment.
            StepSeconds(3);
            const Rect wish = *Shown("#SellingMinigameScreen(Clone)/Bubble/Card");
            for (const char* part : { "#TipJar/Glass", "#TipJar/Amount", "#TipJar/Claim" }) {
                const auto jar = Shown(part);
                ASSERT_TRUE(jar) << part;
                EXPECT_FALSE(Overlap(*jar, wish)) << part << " at " << size.x << 'x' << size.y;
            }
            SaveScreenshot(fmt::format("tip-jar-wish-{}x{}", size.x, size.y));
        });
    }
}

// The pricing screen takes over from the buying screen from one frame to the next, and comes up
// ready: its buttons hidden until a price is written, and never over the buying screen.
TEST_F(Covering, ThePricingScreenComesUpReadyAndAloneAfterTheBuyingScreen)
{
    OpenStage(0, 0);
    auto& watch = Engine::System<ScreenWatch>();
    watch.oldScreen = "#BuyingMinigameScreen(Clone)";
    watch.newScreen = "#PricingMinigameScreen(Clone)";
    watch.hiddenAtFirst = "Buttons/Done";
    watch.isWatching = true;
    ASSERT_TRUE(TalkUntil(DialogueActions::BUY_UNDERRATED));
    EXPECT_TRUE(StepUntil([&] { return watch.firstSight.has_value(); }, 10));
    watch.isWatching = false;
    EXPECT_EQ(watch.firstSight, false);
    EXPECT_EQ(watch.both, 0);
}

} // namespace

// The jar keeps off the faces of a VIP's photographers as they come in with the VIP and stand by.
TEST_F(Covering, TheTipJarKeepsClearOfTheVipsEscort)
{
    for (const Vec2i& size : { Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720) }) {
        m_options.size = size;
        RunOnce([&] {
            // The first VIP, who comes in the third level, at each size.
            m_data.Clear();
            OpenStage(3, 0);
            GameplayEvents::SendCustomerLeftTip();
            int seen = 0;
            int covered = 0;
            for (int frame = 0; frame < 10 * 60; ++frame) {
                for (const char* who : { "#LeftPhotographer", "#RightPhotographer" }) {
                    const Ref<SceneObject> photographer = Scenes::FindObject(who);
                    if (!photographer || !photographer->IsActiveInHierarchy()) {
                        continue;
                    }
                    ++seen;
                    const Vec2 face(Camera::Main()->WorldToScreenPoint(
                        FindHead(photographer)->GetPosition() + Vec3(0, 0.1f, 0)));
                    for (const char* part :
                        { "#TipJar/Glass", "#TipJar/Amount", "#TipJar/Claim" }) {
                        const auto jar = Shown(part);
                        if (jar && jar->Contains(face) && covered++ == 0) {
                            SaveScreenshot(fmt::format("tip-jar-and-escort-{}x{}", size.x, size.y));
                            ADD_FAILURE() << part << " covers " << who << " at " << size.x << 'x'
                                          << size.y << " in frame " << frame;
                        }
                    }
                }
                Step();
            }
            EXPECT_GT(seen, 0) << "no escort came in at " << size.x << 'x' << size.y;
        });
    }
}
