/*
 * Walks the player to the upgrade desk, opens one tab and checks that the texts in its first
 * active row stay on the card and clear of one another. The fixture runs once for each screen size
 * and sets it before the shop opens. Text rectangles are worked out from the drawn letters,
 * gathered per row and compared pair by pair. The row is measured twice, with cash in hand and
 * after a purchase that uses it up, so the second half depends on the state the first leaves.
 */
#include "core/facade/GameCoreAccess.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bank/BaseBank.h"
#include "framework/upgrades/UpgradeManager.h"
#include "support/Finger.h"
#include "support/Screenshot.h"
#include "support/ShopTest.h"
#include "world/upgrades/ArcadeIdleShopItem.h"
#include "world/upgrades/ArcadeIdleShopTap.h"

#include <fmt/format.h>

namespace {

// The rows of the upgrade shop, as a player reads them: what a video gives and what cash buys.
class ShopRows : public ShopTest, public testing::WithParamInterface<Vec2i> {
protected:
    void SetUp() override
    {
        KeepCustomersAway();
        m_options.size = GetParam();
    }

    static Ref<SceneObject> PlayerTab()
    {
        for (const Ref<ArcadeIdleShopTap>& tab : Scenes::FindComponents<ArcadeIdleShopTap>()) {
            // Tabs are told apart by their shown label, so this match depends on the wording on
            // screen. Without a match the result is an empty reference.
            if (tab->GetObject()->Find("Label")->GetComponent<Text>()->GetText() == "Player") {
                return tab->GetObject();
            }
        }
        return {};
    }

    static Ref<SceneObject> FirstRow()
    {
        for (const Ref<ArcadeIdleShopItem>& row : Scenes::FindComponents<ArcadeIdleShopItem>()) {
            // Rows that are not active are passed over, so the answer depends on which tab is open
            // when this is called.
            if (row->IsActiveAndEnabled()) {
                return row->GetObject();
            }
        }
        return {};
    }

    /// Where the letters of a text lie on the screen, which may be less than its rectangle.
    static Rect Inked(const Ref<Text>& text)
    {
        const Ref<RectTransform> transform = RectTransform::Of(text->GetObject());
        const Rect screen = transform->GetScreenRect();
        // Pixels for each unit of the text's own layout, taken from the width alone, which must
        // not be zero. A rectangle 200 units wide that covers 100 pixels gives 0.5.
        const float toScreen = screen.Size().x / transform->GetSize().x;
        const float shrunk = text->GetShownFontSize() / text->GetFontSize();
        // Preferred lengths are for the full font size, hence both factors: 160 units at a font
        // shrunk from 40 to 30 and a scale of 0.5 come to 60 pixels. The rectangle caps the
        // result.
        const Vec2 inked = glm::min(screen.Size(),
            Vec2(text->GetPreferredLength(0), text->GetPreferredLength(1)) * shrunk * toScreen);
        // The room left over is shared out by the alignment. With 40 pixels spare, a centre of 0.5
        // starts the letters 20 pixels in.
        const Vec2 min = screen.min + (screen.Size() - inked) * text->GetAlignment().Centre();
        return { min, min + inked };
    }

    /// Every text shown in the row, with where its letters lie.
    static std::vector<std::pair<std::string, Rect>> ShownTexts(Ref<SceneObject> row)
    {
        std::vector<std::pair<std::string, Rect>> shown;
        for (const Ref<Text>& text : row->GetComponentsInChildren<Text>()) {
            // Hidden or empty texts would otherwise count as lying over the ones the player sees.
            if (text->IsActiveAndEnabled() && !text->GetText().empty()) {
                shown.emplace_back(text->GetText(), Inked(text));
            }
        }
        return shown;
    }

    /// Each text lies on the row's card, and none over another.
    static void ExpectApart(Ref<SceneObject> row, std::string_view when)
    {
        const auto texts = ShownTexts(row);
        const Rect card = RectTransform::Of(row)->GetScreenRect();
        for (size_t i = 0; i < texts.size(); ++i) {
            const Rect& text = texts[i].second;
            EXPECT_TRUE(text.min.x >= card.min.x && text.min.y >= card.min.y
                && text.max.x <= card.max.x && text.max.y <= card.max.y)
                << when << ": \"" << texts[i].first << "\" off the card";
            // Starting after i compares each pair once and no text with itself.
            for (size_t j = i + 1; j < texts.size(); ++j) {
                const Rect& a = texts[i].second;
                const Rect& b = texts[j].second;
                // The comparisons are strict, so a text ending at 100 and another beginning at 100
                // only touch and pass.
                const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y
                    && b.min.y < a.max.y;
                EXPECT_FALSE(overlap)
                    << when << ": \"" << texts[i].first << "\" over \"" << texts[j].first << '"';
            }
        }
    }
};

TEST_P(ShopRows, TheVideoOfferAndTheCashPriceAreReadApart)
{
    OpenShop(5000);
    StandOn("Armoury/Gate/Spot", 8);
    StandOn("Front/Till/Pad", 1);
    StandOn("UpgradeShop/Pad", 3);
    // The player's upgrades have levels to come after the first.
    Finger().Tap(PlayerTab());
    StepSeconds(0.5f);
    // Looked up only after the tap has had time to switch tabs, or it could be a row of the tab
    // shown before.
    const Ref<SceneObject> row = FirstRow();
    ASSERT_TRUE(row);
    const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
    SaveScreenshot("upgrade-rows-" + size);
    EXPECT_TRUE(row->Find("Discount")->IsActiveInHierarchy());
    EXPECT_TRUE(row->Find("Normal")->IsActiveInHierarchy());
    EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());
    ExpectApart(row, "with cash for both");

    // Spending the last of the cash on a level leaves the free video as the offer.
    const std::string upgrade = row->GetComponent<ArcadeIdleShopItem>()->GetUpgradeID();
    // Exactly the price of the next level, so that buying it brings the cash to zero. The cost has
    // to be read before the purchase.
    VXCore::Zuvadiri::GameCore()->Bank().BaseBank()->OverrideMoney(
        VXGameplay::UpgradeManager::Instance()->GetCost(upgrade));
    Step();
    Finger().Tap(row->Find("Normal"));
    StepSeconds(1);
    SaveScreenshot("upgrade-rows-free-" + size);
    EXPECT_TRUE(row->Find("Free")->IsActiveInHierarchy());
    EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());
    ExpectApart(row, "with the free offer");
}

// The generator names each case after its size, such as 540x960, since test names allow no
// punctuation.
INSTANTIATE_TEST_SUITE_P(, ShopRows,
    testing::Values(Vec2i(540, 960), Vec2i(1080, 2400), Vec2i(1280, 720)),
    [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

} // namespace
