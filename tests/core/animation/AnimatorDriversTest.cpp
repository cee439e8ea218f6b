/*
 * Plays short clips through two drivers of an animator and checks when their finish callbacks
 * come, which plays they refuse and where a moved element ends up. Both objects use one
 * controller, but each driver has its own list of permitted states. Callbacks append letters to
 * one shared string, which thus shows which plays finished, how often and in what order.
 */
#include "core/animation/AnimatorHelper.h"
#include "core/animation/UIAnimator.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

class AnimatorDrivers : public EngineTest {
protected:
    void SetUp() override
    {
        // Written before the objects load, since they name it. Slide lasts 1 s by its last key;
        // Glide has a single fixed position and so states its length. Unlisted is in neither
        // driver's list, and Blink exists only on the second layer.
        WriteAsset("Animation/Sign.json", R"({
            "type": "AnimatorController",
            "states": {
                "Still": {},
                "Unlisted": {},
                "Slide": { "tracks": { "position": [[0, [0, 0]], [1, [10, 0]]] } },
                "Glide": { "tracks": { "position": [4, 0] }, "length": 1 },
                "Hop": { "length": 0.5, "next": "Slide" }
            },
            "layers": [{ "states": { "Blink": { "length": 0.5 } } }]
        })");
        LoadObjects(R"([
            { "name": "Sign", "components": {
                "Animator": { "controller": "Animation/Sign" },
                "AnimatorHelper": { "animStates": ["Still", "Slide", "Hop", "Blink"] } } },
            { "name": "Card", "position": [0, 8, 0], "components": {
                "Animator": { "controller": "Animation/Sign" },
                "UIAnimator": { "animStates": ["Hop",
                    { "animationName": "Slide", "isPositionRelative": true },
                    { "animationName": "Still", "isPositionRelative": true },
                    { "animationName": "Glide", "overrideFirstPosition": true }] } } }
        ])");
        m_helper = Get<AnimatorHelper>("Sign");
        m_ui = Get<UIAnimator>("Card");
    }

    Callback Note(char letter)
    {
        return [this, letter] { m_finished += letter; };
    }

    Ref<AnimatorHelper> m_helper;
    Ref<UIAnimator> m_ui;
    std::string m_finished;
};

TEST_F(AnimatorDrivers, EachLayerCallsBackOnceForItsLatestPlay)
{
    m_helper->Play("Hop", Note('x'));
    m_helper->Play("Blink", Note('b'), 0, false, 0, 1);
    Step(5);
    // Takes layer 0 from Hop, whose x is then never heard, while Blink runs on in layer 1. After
    // 0.9 s more, Blink's 0.5 s are over but Slide's 1 s is not.
    m_helper->Play("Slide", Note('s'), 0, false, 0.2f);
    StepSeconds(0.9f);
    EXPECT_EQ(m_finished, "b");
    StepSeconds(2);
    m_helper->AnimationFinished(0);
    EXPECT_EQ(m_finished, "bs");
    EXPECT_EQ(m_helper->GetCurrentStateName(1), "Blink");
    EXPECT_EQ(m_helper->GetCurrentStateName(3), "");
}

TEST_F(AnimatorDrivers, ACallbackMayReplayItsStateOrDestroyTheObject)
{
    // The first Slide ends at 1 s and starts the second from inside its own callback; that one
    // ends at about 2 s, between the checks at 1.9 and 2.2 s. Clearing the callback after the call
    // would lose the new one.
    m_helper->Play("Slide", [this] { m_helper->Play("Slide", Note('s')); });
    StepSeconds(1.9f);
    EXPECT_EQ(m_finished, "");
    StepSeconds(0.3f);
    EXPECT_EQ(m_finished, "s");

    m_helper->Play("Still", [this] { m_helper->GetObject()->DestroyImmediately(); });
    m_ui->PlayAnimation("Still", [this] { m_ui->GetObject()->DestroyImmediately(); });
    Step(3);
    EXPECT_FALSE(m_helper);
    EXPECT_FALSE(m_ui);
}

TEST_F(AnimatorDrivers, RefusedPlaysSayWhyAndNeverCallBack)
{
    m_helper->Play("Unlisted", Note('x'));
    m_ui->PlayAnimation("Unlisted", Note('x'));
    EXPECT_EQ(m_log.TakeErrors("Unlisted"), 0) << "an unlisted state is passed over quietly";
    // Blink is listed, but this play names no layer, and layer 0 has no such state.
    m_helper->Play("Blink", Note('x'));
    EXPECT_EQ(m_log.TakeErrors("Blink on GameObject Sign, but it doesn't exist."), 1);
    m_helper->Play("Slide");
    Step();
    m_helper->Play("Slide", Note('x'), 0, true);
    EXPECT_EQ(m_log.TakeErrors("Trying to play animation: Slide, but it is alreay playing"), 1);
    m_ui->GetObject()->SetActive(false);
    m_ui->PlayAnimation("Hop", Note('x'));
    EXPECT_EQ(m_log.TakeErrors("Hop, but animator is disabled"), 1);
    // With the animator enabled by hand, the play gets past that check and is refused for the
    // inactive object instead.
    m_ui->GetAnimator()->SetEnabled(true);
    m_ui->PlayAnimation("Hop", Note('x'));
    EXPECT_EQ(m_log.TakeErrors("Hop, but game object is not activeSelf or InHierachy"), 1);
    StepSeconds(2);
    EXPECT_EQ(m_finished, "");
}

TEST_F(AnimatorDrivers, SwitchingOffAndOnResumesThePlay)
{
    // After no step at all, the animator has not yet entered the state.
    for (const int frames : { 30, 0 }) {
        m_finished.clear();
        m_helper->Play(frames > 0 ? "Slide" : "Hop", Note('h'));
        m_ui->PlayAnimation(frames > 0 ? "Slide" : "Hop", Note('u'));
        Step(frames);
        for (const bool isOn : { false, true }) {
            m_helper->GetObject()->SetActive(isOn);
            m_ui->GetObject()->SetActive(isOn);
            Step(25);
        }
        // At 60 frames a second Slide needs 60 and has had 30 + 25, while Hop needs 30 and has had
        // 25. Ten more finish both, provided that frames spent switched off do not count and Slide
        // does not start over.
        EXPECT_EQ(m_finished, "");
        Step(10);
        EXPECT_EQ(m_finished, "hu");
    }
}

TEST_F(AnimatorDrivers, OnlyTheUIAnimatorFollowsATransitionAfterTheFinish)
{
    m_helper->Play("Hop", Note('h'));
    m_ui->PlayAnimation("Hop", Note('u'));
    StepSeconds(2);
    // Slide has ended too by now, at 1.5 s, yet the callback belongs to Hop alone and comes once.
    EXPECT_EQ(m_finished, "hu");
    EXPECT_EQ(m_helper->GetCurrentStateName(), "Hop");
    EXPECT_EQ(m_ui->GetCurrentAnim(), "Slide");
}

TEST_F(AnimatorDrivers, PositionsStartFromWhereTheElementStood)
{
    const Ref<SceneObject> card = m_ui->GetObject();
    m_ui->PlayAnimation("Slide");
    StepSeconds(2);
    EXPECT_THAT(card->GetLocalPosition(), IsNear(Vec3(10, 8, 0), 0.01f));
    m_ui->PlayAnimation("Glide");
    Step(30);
    // Glide starts from where the card stands, (10, 8), instead of its own first position, and
    // heads for (4, 0). After 30 frames, half its length, it is midway.
    EXPECT_THAT(card->GetLocalPosition(), IsNear(Vec3(7, 4, 0), 0.01f));

    m_ui->PlayAnimation("Still");
    Step();
    const Vec3 place = card->GetLocalPosition();
    Step(5);
    EXPECT_EQ(card->GetLocalPosition(), place);
}

TEST_F(AnimatorDrivers, AListIsCheckedAgainstTheControllerAndAnEmptyOnePlaysNothing)
{
    for (const std::string driver : { "AnimatorHelper", "UIAnimator" }) {
        WriteAsset("Prefabs/" + driver + ".json",
            R"({ "components": { "Animator": { "controller": "Animation/Sign" }, ")" + driver
                + R"(": { "animStates": ["Slide", "Spin"] } } })");
        EXPECT_THAT([&] { Template<>("Prefabs/" + driver).Instantiate(); },
            testing::ThrowsMessage<ContentError>(testing::HasSubstr("no state \"Spin\"")));
    }
    const Ref<AnimatorHelper> bare = m_ui->GetObject()->AddComponent<AnimatorHelper>();
    // The controller does have Blink, but without a list the driver knows no state.
    EXPECT_FALSE(bare->HasAnimationStateWithName("Blink"));
    bare->Play("Slide", Note('x'));
    EXPECT_EQ(m_log.TakeErrors("Slide"), 0);
    StepSeconds(2);
    EXPECT_EQ(m_finished, "");
}

} // namespace
