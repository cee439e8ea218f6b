/*
 * Writes digits by touch on a price tag and checks what the reader makes of them, both as its
 * current guess and through the events it sends. The fixture loads a camera and the tag, then
 * records each event, so a test can compare the whole history in order. The two DigitReading tests
 * need no scene, as they call the static framing and picking functions directly.
 */
#include "core/facade/Zuvadiri.h"
#include "engine/input/Input.h"
#include "levels/handwriting/HandWritingManager.h"
#include "levels/handwriting/MNISTClassifier.h"
#include "levels/handwriting/UIDrawingImage.h"
#include "support/Dealer.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "world/events/GameplayEvents.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Handwriting : public EngineTest {
protected:
    void SetUp() override
    {
        VXCore::Zuvadiri::InitialiseAudioZuvadiri({});
        VXCore::Zuvadiri::InitialiseHapticsZuvadiri({});
        LoadObjects(R"([
            { "name": "Eye", "tag": "MainCamera", "components": { "Camera": {} } },
            { "name": "Tag", "template": "Prefabs/Levels/PriceBoxes",
              "position": [0, 0, 2], "scale": 0.001 } ])");
        m_reader = HandWritingManager::Instance();
        GameplayEvents::PriceUpdated.Subscribe(
            &m_listener, [this](const std::string& text) { m_texts.push_back(text); });
        GameplayEvents::PriceSet.Subscribe(
            &m_listener, [this](int price) { m_prices.push_back(price); });
    }

    Ref<HandWritingManager> m_reader;
    Tracked m_listener;
    // Nothing empties these lists within a test, so the expectations cover every report since
    // SetUp, including those of a wipe.
    std::vector<std::string> m_texts;
    std::vector<int> m_prices;
};

TEST_F(Handwriting, ReadsEveryDigit)
{
    // A character's position picks its box, and a space leaves that box blank. With four boxes the
    // ten digits take three rounds, each on a wiped tag, and blanks read back as spaces.
    for (const char* digits : { "0123", "4567", "89  " }) {
        m_reader->ClearTextures();
        Dealer::WritePrice(digits);
        EXPECT_EQ(m_reader->GuessedNumber(), digits);
    }
}

TEST_F(Handwriting, ReportsEachChangeAndOnlyWholeNumbersAsPrices)
{
    Dealer::WritePrice("1 5");
    Finger().Tap(Vec2(10, 10));
    Dealer::WritePrice(" 2");
    // The text "1 5 " has a gap, so it is reported but gives no price. Filling the second box
    // closes the gap and gives 125.
    EXPECT_THAT(m_texts, ElementsAre("1   ", "1 5 ", "125 "));
    EXPECT_THAT(m_prices, ElementsAre(1, 125));
}

TEST_F(Handwriting, TheSameDigitWrittenAgainAfterAWipeIsReadAgain)
{
    Dealer::WritePrice("9");
    m_reader->ClearTextures();
    EXPECT_EQ(m_reader->GuessedNumber(), "    ");
    Dealer::WritePrice("9");
    // The wipe reports a blank text of its own but no price, and the second 9 counts as a change
    // from that.
    EXPECT_THAT(m_texts, ElementsAre("9   ", "    ", "9   "));
    EXPECT_THAT(m_prices, ElementsAre(9, 9));
}

TEST_F(Handwriting, ALockedTagTakesNoInk)
{
    m_reader->SetAllowPainting(false);
    Dealer::WritePrice("7");
    EXPECT_FALSE(m_reader->Boxes()[0]->GetTexture2D());
    EXPECT_THAT(m_texts, IsEmpty());
}

TEST_F(Handwriting, AWipedTextureGoesCleanToTheNextBox)
{
    Dealer::WritePrice("8");
    const AssetRef<RenderTexture> used = m_reader->Boxes()[0]->RenderTexture();
    m_reader->ClearTextures();
    Dealer::WritePrice(" 1");
    // The second box takes over the very texture that held the 8, and reading a plain 1 from it
    // shows that no old ink was left.
    EXPECT_EQ(m_reader->Boxes()[1]->RenderTexture(), used);
    EXPECT_EQ(m_reader->GuessedNumber(), " 1  ");
}

TEST(DigitReading, FramesInkWithHeadroomAndMargins)
{
    Picture drawing = Picture::Filled({ 240, 320 });
    drawing.At(100, 100).a = 1;
    drawing.At(110, 150).a = 255;
    const Rect frame =
        HandWritingManager::FrameBounds(HandWritingManager::FindBoundsOfImage(drawing));
    // An alpha of 1 already counts as ink, so the ink spans 10 by 50 around (105, 125). The frame
    // runs from y 94 to 166, which leaves 6 below the ink and 16 above, and its width is 1.2 times
    // its height however narrow the ink is.
    EXPECT_THAT(frame.Size(), IsNear(Vec2(86.4f, 72), 0.001f));
    EXPECT_THAT(frame.Centre(), IsNear(Vec2(105, 130), 0.001f));
}

TEST(DigitReading, PicksTheLowerOfEqualsHoweverLargeTheScores)
{
    EXPECT_EQ(MNISTClassifier::PickDigit(std::array { 1.0f, 5.0f, 5.0f }), 1);
    // As floats, the exponential of 300 overflows and that of -300 becomes zero, so scores like
    // these cannot be compared by their plain exponentials.
    EXPECT_EQ(MNISTClassifier::PickDigit(std::array { 300.0f, 0.0f, 400.0f }), 2);
    EXPECT_EQ(MNISTClassifier::PickDigit(std::array { -400.0f, -300.0f }), 1);
}

TEST_F(Handwriting, TheDKeyWipesEveryBox)
{
    Dealer::WritePrice("42");
    ASSERT_EQ(m_reader->GuessedNumber(), "42  ");
    Input::PressKey(KeyCode::D);
    Step();
    EXPECT_FALSE(m_reader->Boxes()[0]->GetTexture2D());
    EXPECT_FALSE(m_reader->Boxes()[1]->GetTexture2D());
    Input::ReleaseKey(KeyCode::D);
    Finger().Tap(Vec2(10, 10));
    EXPECT_EQ(m_reader->GuessedNumber(), "    ");
}

} // namespace
