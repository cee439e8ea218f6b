/*
 * Drives the pricing and selling stages through simulated touches, so that the game's own input
 * handling does the work. Digits are drawn as pen strokes in the handwriting boxes, and shelves
 * are moved by repeated drags. The finders only look things up and answer null when nothing fits.
 */
#include "support/Dealer.h"

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "framework/customisation/ObjectCustomisationManager.h"
#include "levels/handwriting/HandWritingManager.h"
#include "levels/handwriting/UIDrawingImage.h"
#include "levels/selling/SellingItemController.h"
#include "levels/selling/SellingMinigame.h"
#include "presentation/cosmetics/ProjectObjectCustomisationUiItem.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace {

/// The way of the pen for each digit, on a grid of 10 by 10 whose y points up.
// clang-format off
const std::vector<Vec2> DIGIT_STROKES[] {
    { { 5, 10 }, { 2, 9 }, { 0, 5 }, { 2, 1 }, { 5, 0 }, { 8, 1 }, { 10, 5 }, { 8, 9 }, { 5, 10 } },
    { { 5, 10 }, { 5, 0 } },
    { { 1, 8 }, { 3, 10 }, { 7, 10 }, { 9, 8 }, { 8, 5 }, { 0, 0 }, { 10, 0 } },
    { { 1, 9 }, { 5, 10 }, { 9, 8 }, { 4, 5.5 }, { 9, 4 }, { 9, 1.5 }, { 5, 0 }, { 1, 1 } },
    { { 10, 3.5 }, { 0, 3.5 }, { 7, 10 }, { 7, 0 } },
    { { 9, 10 }, { 2, 10 }, { 1, 6 }, { 6, 6 }, { 9, 4 }, { 9, 2 }, { 5, 0 }, { 1, 1 } },
    { { 8, 10 }, { 3, 8 }, { 1, 3 }, { 3, 0 }, { 7, 0 }, { 9, 3 }, { 6, 5 }, { 1, 3.5 } },
    { { 0, 10 }, { 10, 10 }, { 4, 0 } },
    { { 5, 10 }, { 1, 8 }, { 9, 3 }, { 8, 1 }, { 5, 0 }, { 2, 1 }, { 1, 3 }, { 9, 8 }, { 5, 10 } },
    { { 9, 8 }, { 6, 10 }, { 2, 9.5 }, { 1, 7 }, { 4, 5 }, { 9, 7 }, { 8, 0 } },
};
// clang-format on

void WriteDigit(Ref<UIDrawingImage> box, int digit)
{
    const Rect area = RectTransform::Of(box->GetObject())->GetScreenRect();
    // Maps the 10 by 10 grid onto the middle 60% of the box's width and 72% of its height. The
    // point (10, 5) becomes (0.5, 0) from the centre, which is 0.3 of the width to the right.
    const auto onScreen = [&](Vec2 point) {
        return area.Centre() + (point / 10.0f - 0.5f) * area.Size() * Vec2(0.6f, 0.72f);
    };
    Finger finger;
    finger.Press(onScreen(DIGIT_STROKES[digit].front()));
    for (const Vec2& point : DIGIT_STROKES[digit]) {
        finger.DragTo(onScreen(point), 2);
    }
    finger.Release();
}

} // namespace

bool Dealer::CanWrite()
{
    const Ref<HandWritingManager> handwriting = HandWritingManager::Instance();
    return handwriting && handwriting->Boxes().front()->IsDrawingAllowed();
}

void Dealer::WritePrice(std::string_view digits)
{
    for (size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] != ' ') {
            // `i` counts blanks too, so " 42" leaves the first box alone and puts 4 in the second
            // and 2 in the third. Other characters are not allowed, since the difference from '0'
            // is the index into the strokes.
            WriteDigit(HandWritingManager::Instance()->Boxes().at(i), digits[i] - '0');
        }
    }
}

Ref<SellingItemController> Dealer::FindShelfItem(bool isCorrect)
{
    const auto& items = Minigame::Current().As<SellingMinigame>()->ShelfItems();
    const auto found = std::ranges::find(items, isCorrect, &SellingItemController::IsCorrect);
    return found == items.end() ? nullptr : *found;
}

void Dealer::SwipeTo(Ref<SellingItemController> item)
{
    constexpr int MOST_SWIPES = 12;
    const Vec2 screen = Engine::Get().GetScreenSize();
    // The position is measured again before each drag. After the twelfth the loop gives up without
    // telling the caller.
    for (int swipe = 0; swipe < MOST_SWIPES; ++swipe) {
        const float offCentre = Finger::PositionOf(item->GetObject()).x / screen.x - 0.5f;
        if (std::abs(offCentre) < 0.05f) {
            return;
        }
        Finger finger;
        finger.Press(screen / 2.0f);
        // An item at 0.9 of the width is 0.4 off centre, so the finger moves 0.2 of the width to
        // the left. The clamp keeps a drag that starts in the middle between 0.1 and 0.9 of the
        // screen, however far off the item is.
        finger.DragBy({ Maths::Clamp(-offCentre / 2, -0.4f, 0.4f) * screen.x, 0 }, 8);
        // The finger rests for two frames before it lifts, so the drag does not end in a flick.
        Step(2);
        finger.Release();
    }
}

Ref<ProjectObjectCustomisationUiItem> Dealer::FindSkinForSale()
{
    const auto skins = VXGameplay::ObjectCustomisationManager::Instance();
    for (const Ref button : Scenes::FindComponents<ProjectObjectCustomisationUiItem>()) {
        const VXGameplay::CosmeticItem& skin = button->CustomisationItemData();
        if (!skins->HasUnlocked(skin->clientID) && !skin->isRewardVideo) {
            return button;
        }
    }
    return nullptr;
}
