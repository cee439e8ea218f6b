/*
 * Draws small interfaces and reads the picture back, mostly by counting pixels of one strong
 * colour, to check fills, masks, groups, order, text, covers and draw calls. Scenes are loaded
 * from JSON, changed through their components and captured again, so each further capture also
 * tests that a kept picture notices the change. Lengths in the JSON are design units and cover
 * half as many pixels here: an element of size 400 is 200 pixels wide. Heights in a captured
 * picture grow upwards.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "support/Screenshot.h"

namespace {

/// The screen has half the design size, so its middle is (270, 480).
class InterfaceDrawing : public EngineTest {
protected:
    void LoadOverBlack(const std::string& elements)
    {
        // The black image lies behind the given elements, so red pixels can come only from them.
        // The elements are spliced into the child list and have to be separated by commas.
        LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {},
            "Image": { "colour": "#000000" } }, "children": [)"
            + elements + "] }]");
    }

    static int CountRed(const Picture& picture)
    {
        // The limits leave room for slight rounding, but a red faded over black or blended at an
        // edge falls below 200 and does not count.
        return static_cast<int>(std::ranges::count_if(
            picture.pixels, [](Pixel pixel) { return pixel.r > 200 && pixel.g < 50; }));
    }
};

TEST_F(InterfaceDrawing, FillsShowTheirPart)
{
    LoadOverBlack(R"({ "name": "Bar", "components": { "RectTransform": { "size": 400 },
        "Image": { "colour": "#FF0000" } } })");
    const Ref<Image> bar = Get<Image>("#Bar");
    EXPECT_EQ(CountRed(Graphics::Capture()), 200 * 200);

    // As an animation would.
    *bar->GetFields().Find("fillAmount")->As<float>() = 0.25f;
    // The value is written through the field's pointer, past any setter, and the next capture must
    // still show it: a quarter of 200 x 200 is 100 x 100.
    EXPECT_EQ(CountRed(Graphics::Capture()), 100 * 100);

    // Each offset from the middle lies in the quarter that should be filled. A leftward fill
    // starts at the right edge and covers offsets 50 to 100, so 80 is inside it; the clockwise one
    // covers the upper right quarter, which holds (20, 20).
    const std::pair<ImageFill, Vec2i> cases[] {
        { ImageFill::LEFTWARD, { 80, 0 } },
        { ImageFill::UPWARD, { 0, -80 } },
        { ImageFill::DOWNWARD, { 0, 80 } },
        { ImageFill::CLOCKWISE, { 20, 20 } },
        { ImageFill::ANTICLOCKWISE, { -20, 20 } },
    };
    for (const auto& [fill, inside] : cases) {
        bar->SetFill(fill);
        const Picture picture = Graphics::Capture();
        EXPECT_NEAR(CountRed(picture), 100 * 100, 100) << EnumName(fill);
        EXPECT_EQ(picture.At(270 + inside.x, 480 + inside.y).r, 255) << EnumName(fill);
    }
}

// A fade may set an alpha above 1; the element is drawn opaque, not brighter.
TEST_F(InterfaceDrawing, AnAlphaAboveOneDrawsOpaqueAndNoBrighter)
{
    LoadOverBlack(R"({ "name": "Tile", "components": { "RectTransform": { "size": 400 },
        "Image": { "colour": "#804020" } } })");
    const Ref<Image> tile = Get<Image>("#Tile");
    tile->SetColour(tile->GetColour().WithAlpha(1.3f));
    // Without the limit the red part would be 128 x 1.3, about 166, instead of 128.
    EXPECT_THAT(Graphics::Capture().At(270, 480), IsColour("#804020"));
}

TEST_F(InterfaceDrawing, AKeptPictureFollowsMasksMovesGroupsAndOrder)
{
    LoadOverBlack(R"(
        { "name": "Window", "components": { "RectTransform": { "size": 200 }, "Mask": {},
            "CanvasGroup": {} }, "children": [
            { "name": "Red", "components": { "RectTransform": { "size": 400 },
                "Image": { "colour": "#FF0000" } } } ] },
        { "name": "Lid", "active": false, "components": {
            "Image": { "sprite": "Sprites/Panels/Solid" } } })");
    // Red alone would cover 200 x 200 pixels; the mask of its parent cuts it to 100 x 100.
    EXPECT_EQ(CountRed(Graphics::Capture()), 100 * 100);
    Get<RectTransform>("#Red")->SetAnchoredPosition({ 200, 0 });
    // Moved 100 pixels to the right, Red begins at the middle of the window, so half of the masked
    // width remains.
    EXPECT_EQ(CountRed(Graphics::Capture()), 50 * 100);
    Get<CanvasGroup>("#Window")->SetAlpha(0.2f);
    // At an alpha of 0.2 the red is about 51 over black, far below what is counted.
    EXPECT_EQ(CountRed(Graphics::Capture()), 0);
    Get<CanvasGroup>("#Window")->SetAlpha(1);
    Scenes::FindObject("#Lid")->SetActive(true);
    // Lid comes after Window among the siblings and so is drawn over it; moving Window to the end
    // reverses that.
    EXPECT_EQ(CountRed(Graphics::Capture()), 0);
    Scenes::FindObject("#Window")->SetAsLastSibling();
    EXPECT_EQ(CountRed(Graphics::Capture()), 50 * 100);
}

TEST_F(InterfaceDrawing, ARawImageShowsWhatACameraDrawsIntoItsTexture)
{
    WriteAsset("Textures/Eye.json", R"({ "renderTexture": [64, 64] })");
    LoadOverBlack(R"(
        { "name": "Round", "components": { "RectTransform": { "size": 200, "position": [-200, 0] },
            "RawImage": { "texture": "Textures/Eye", "isRound": true } } },
        { "name": "Square", "components": { "RectTransform": { "size": 200, "position": [200, 0] },
            "RawImage": { "texture": "Textures/Eye" } } },
        { "name": "Eye", "components": { "Camera": {
            "targetTexture": "Textures/Eye", "background": "#00FF00" } } })");
    const Picture picture = Graphics::Capture();
    // The two images sit 200 design units either side of the middle: 270 - 100 and 270 + 100
    // pixels.
    for (const int middle : { 170, 370 }) {
        EXPECT_THAT(picture.At(middle, 480), IsColour("#00FF00")) << middle;
    }
    // Each image reaches 50 pixels from its middle. The point 45 across and 45 up is about 64
    // away, so it lies outside the round one but inside the corner of the square one.
    EXPECT_THAT(picture.At(170 + 45, 480 + 45), IsColour("#000000"));
    EXPECT_THAT(picture.At(370 + 45, 480 + 45), IsColour("#00FF00"));
}

TEST_F(InterfaceDrawing, WorldTextIsSeenByTheCameraAndFollowsItsWords)
{
    LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "components": { "Camera": {} } },
        { "name": "Price", "position": [0, 0, 5], "components": {
            "WorldText": { "text": "8", "fontSize": 1, "colour": "#FF0000" } } } ])");
    const int one = CountRed(Graphics::Capture());
    EXPECT_GT(one, 2000);
    Get<Text>("Price")->SetText("88");
    EXPECT_NEAR(CountRed(Graphics::Capture()), 2 * one, 200);
    // The camera looks along positive z, so this puts the text behind it.
    Scenes::FindObject("Price")->SetPosition({ 0, 0, -5 });
    EXPECT_EQ(CountRed(Graphics::Capture()), 0);
}

TEST_F(InterfaceDrawing, GlyphsMadeAfterThePageWasSentShowToo)
{
    LoadOverBlack(R"({ "name": "Line", "components": { "RectTransform": { "size": [1000, 300] },
        "Text": { "text": "8", "fontSize": 100, "colour": "#FF0000" } } })");
    const int one = CountRed(Graphics::Capture());
    // The later limits are shares of this count and would mean little if the first glyph had not
    // been drawn.
    ASSERT_GT(one, 500);
    // Each new glyph lands on the page that the first was sent with.
    Get<Text>("#Line")->SetText("8Q");
    const int two = CountRed(Graphics::Capture());
    Get<Text>("#Line")->SetText("8QW");
    // Each added glyph has to bring at least half as many red pixels as the first; one missing
    // from the page would add next to none.
    EXPECT_GT(two, one * 3 / 2);
    EXPECT_GT(CountRed(Graphics::Capture()), two + one / 2);
}

TEST_F(InterfaceDrawing, TextIsPlacedByItsAlignmentOutlinedAndSharpAtAnySize)
{
    LoadOverBlack(R"({ "name": "Line", "components": { "RectTransform": { "size": [1000, 300] },
        "Text": { "text": "Brass", "fontSize": 100, "colour": "#FF0000", "alignment": "LEFT" } } })");
    const Ref<Text> text = Get<Text>("#Line");
    // Gives the average position of the red pixels, which follows the text as it moves. With none
    // at all it gives (0, 0) instead of dividing by zero.
    const auto redMiddle = [] {
        const Picture picture = Graphics::Capture();
        Vec2 sum {};
        int count = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                if (picture.At(x, y).r > 200 && picture.At(x, y).g < 50) {
                    sum += Vec2(x, y);
                    ++count;
                }
            }
        }
        return sum / static_cast<float>(std::max(count, 1));
    };
    // The rectangle spans 20 to 520 across and 405 to 555 up the half-size screen.
    EXPECT_LT(redMiddle().x, 150);
    // The upper right corner of the rectangle: the text must pass well beyond its middle at (270,
    // 480) both ways.
    text->SetAlignment(Anchors::At({ 1, 1 }));
    EXPECT_GT(redMiddle().x, 390);
    EXPECT_GT(redMiddle().y, 500);

    const auto countGreen = [] {
        return std::ranges::count_if(
            Graphics::Capture().pixels, [](Pixel pixel) { return pixel.g > 200 && pixel.r < 50; });
    };
    EXPECT_EQ(countGreen(), 0);
    // Text is red and the ground black, so any green comes from the outline.
    text->SetOutline(0.1f, { 0, 1, 0, 1 });
    EXPECT_GT(countGreen(), 500);

    // A glyph drawn from distances keeps an edge of a pixel or two however large it is, so that
    // its share of the glyph shrinks as the glyph grows; a picture of a glyph blown up would not.
    text->SetOutline(0, {});
    // Over black the red channel alone tells how far a pixel is covered: above 230 counts as
    // solid, and from there down to 26 as edge.
    const auto edgeShare = [&](float size) {
        text->SetFontSize(size);
        const Picture picture = Graphics::Capture();
        const auto solid = std::ranges::count_if(picture.pixels, [](Pixel p) { return p.r > 230; });
        const auto edge =
            std::ranges::count_if(picture.pixels, [](Pixel p) { return p.r > 25 && p.r <= 230; });
        return static_cast<float>(edge) / static_cast<float>(solid);
    };
    const float small = edgeShare(40);
    const float large = edgeShare(160);
    // At four times the size the solid area grows about 16 times and the edge, of constant width,
    // about 4 times, so the share should fall to about a quarter; a third leaves some margin.
    EXPECT_LT(large, small / 3) << small;
}

TEST_F(InterfaceDrawing, ACoverHidesTheCamerasAndDrawsWhatLiesUnderItOnlyWhenAsked)
{
    // The cover promises to hide the screen, so its own small square is all it shows here.
    LoadObjects(R"([
        { "name": "Eye", "tag": "MainCamera", "components": { "Camera": { "background": "#00FF00" } } },
        { "name": "Hud", "components": { "Canvas": {} }, "children": [
            { "name": "Bar", "components": { "RectTransform": { "size": 400 },
                "Image": { "colour": "#FF0000" } } } ] },
        { "name": "Curtain", "components": { "Canvas": { "sortingOrder": 1 } }, "children": [
            { "name": "Square", "components": { "RectTransform": { "size": 100, "position": [-400, 0] },
                "Image": { "colour": "#0000FF" } } } ] },
        { "name": "Tip", "components": { "Canvas": { "sortingOrder": 2 } }, "children": [
            { "name": "Square", "components": { "RectTransform": { "size": 100, "position": [400, 0] },
                "Image": { "colour": "#FFFFFF" } } } ] } ])");
    const Ref<Canvas> curtain = Get<Canvas>("Curtain");
    // Counts exact matches only, so a blended pixel belongs to no colour. A malformed hex code
    // throws through value().
    const auto count = [](const Picture& picture, std::string_view hex) {
        const Pixel colour = Pixel::From(Colour::FromHex(hex).value());
        return std::ranges::count_if(picture.pixels, [&](Pixel pixel) {
            return pixel.r == colour.r && pixel.g == colour.g && pixel.b == colour.b;
        });
    };
    // The flag tells whether the bar under the curtain should show. Drawing what lies underneath
    // brings back the lower canvas but not the camera, whose green shows only without a cover.
    const std::pair<std::optional<Underneath>, bool> cases[] {
        { std::nullopt, true },
        { Underneath::HIDDEN, false },
        { Underneath::PREPARED, false },
        { Underneath::DRAWN, true },
    };
    for (const auto& [underneath, showsBar] : cases) {
        curtain->SetCover(underneath);
        const Picture picture = Graphics::Capture();
        const std::string name = underneath ? std::string(EnumName(*underneath)) : "none";
        EXPECT_EQ(count(picture, "#00FF00") > 0, !underneath) << name;
        EXPECT_EQ(count(picture, "#FF0000"), showsBar ? 200 * 200 : 0) << name;
        EXPECT_EQ(count(picture, "#0000FF"), 50 * 50) << name;
        // Tip has a higher sorting order than the curtain, so no kind of cover may hide it.
        EXPECT_EQ(count(picture, "#FFFFFF"), 50 * 50) << name;
    }

    // What was made ready unseen still follows what changes before it is drawn.
    curtain->SetCover(Underneath::PREPARED);
    (void)Graphics::Capture();
    // 960 design units are 480 pixels, which puts the bar's middle on the top edge of the screen,
    // so only its lower half of 100 rows stays visible. A picture kept from the preparation would
    // still show all 200.
    Get<RectTransform>("#Bar")->SetAnchoredPosition({ 0, 960 });
    curtain->SetCover(std::nullopt);
    EXPECT_EQ(CountRed(Graphics::Capture()), 200 * 100);
}

TEST_F(InterfaceDrawing, TheKitFitsEveryScreenInAFewDrawCalls)
{
    LoadObjects(R"([{ "name": "Hud", "components": { "Canvas": {},
        "Image": { "colour": "#8FD16A" } }, "children": [
        { "name": "Dim", "template": "Prefabs/UI/Backdrop" },
        { "name": "Gear", "template": "Prefabs/UI/IconButton",
          "with": { "anchor": "TOP_LEFT", "position": [36, -50] } },
        { "name": "Hint", "template": "Prefabs/UI/Title",
          "with": { "text": "Fill the rack! $1,240", "anchor": "BOTTOM", "position": [0, 60] } },
        { "name": "Shop", "template": "Prefabs/UI/Panel", "with": { "size": [920, 1300] },
          "children": [
            { "name": "Ribbon", "template": "Prefabs/UI/Ribbon", "with": { "text": "Upgrades" } },
            { "name": "Close", "template": "Prefabs/UI/CloseButton" },
            { "name": "Body", "template": "Prefabs/UI/Body", "with": { "position": [0, 420],
              "text": "Your helpers carry more guns and walk faster with every level you buy." } },
            { "name": "Bar", "template": "Prefabs/UI/Bar",
              "with": { "amount": 0.6, "position": [0, 260] } },
            { "name": "List", "template": "Prefabs/UI/ScrollList",
              "with": { "margins": [60, 260, 60, 460] } },
            { "name": "Free", "template": "Prefabs/UI/VideoButton",
              "with": { "label": "Get it free", "anchor": "BOTTOM", "position": [0, 70] } } ] } ] }])");
    for (int i = 0; i < 10; ++i) {
        // The rows go into the scroll list's content, which is part of its template and is found
        // by name.
        const auto row =
            Template<>("Prefabs/UI/Button").Instantiate(Scenes::FindObject("#Content"));
        row->GetComponentInChildren<Text>()->SetText("Level " + std::to_string(i));
    }
    // An upright, a very tall and a wide screen. Their widths differ, so the screenshots named
    // after them do not overwrite one another.
    for (const Vec2i& screen : { Vec2i(720, 1280), Vec2i(540, 1260), Vec2i(1280, 720) }) {
        m_engine.SetScreenSize(screen);
        Step();
        EXPECT_THAT(ListOverflowingTexts(), testing::IsEmpty());
        for (const char* button : { "#Gear", "#Close", "#Free" }) {
            EXPECT_TRUE(Finger::CanReach(Scenes::FindObject(button))) << button;
        }
        SaveScreenshot("kit-" + std::to_string(screen.x));
        // The scene names ten pieces of the kit and the loop adds ten rows, so the limit can be
        // kept only if elements share draw calls or are left out when unseen.
        EXPECT_LE(Graphics::GetStatistics().drawCalls, 13);
    }
}

} // namespace
