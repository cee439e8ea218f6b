/*
 * Queues touches and keys between frames and checks how each step deals them out. A press and its
 * release are split over two frames, so that a game polling once a frame sees both, and whatever
 * was queued after the release waits behind it.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using Touches = EngineTest;

TEST_F(Touches, QuickTapsAreSpreadOverFramesAndMovesAreMerged)
{
    // No finger is down yet, so this move leaves no trace in the touches.
    Input::Move({ 5, 5 });
    Input::Press({ 10, 10 });
    Input::Move({ 20, 10 });
    Input::Release({ 30, 10 });
    Input::Press({ 50, 50 });

    Step();
    EXPECT_TRUE(Input::WasPressedThisFrame());
    EXPECT_EQ(Input::GetPosition(), Vec2(10, 10));
    Step();
    EXPECT_TRUE(Input::WasReleasedThisFrame() && !Input::IsPressed());
    // The move to 20 and the release at 30 fall into one frame and give one delta, 30 - 10.
    EXPECT_EQ(Input::GetTouches()[0].delta, Vec2(20, 0));
    Step();
    EXPECT_TRUE(Input::WasPressedThisFrame());
    Step();
    EXPECT_EQ(Input::GetTouches()[0].phase, TouchPhase::STATIONARY);
}

TEST_F(Touches, WithoutMultiTouchASecondFingerIsPassedOver)
{
    Input::SetMultiTouchEnabled(false);
    Input::Press({ 10, 10 });
    Input::Press({ 50, 50 }, 1);
    Step();
    // An assertion that ends the test, since the next line indexes the list.
    ASSERT_EQ(Input::GetTouches().size(), 1U);
    EXPECT_EQ(Input::GetTouches()[0].fingerId, 0);
}

TEST_F(Touches, AQuickKeyIsDownInOneFrameAndUpInTheNext)
{
    // What comes after a key's release waits with it, so that the order holds.
    Input::PressKey(KeyCode::D);
    Input::ReleaseKey(KeyCode::D);
    Input::PressKey(KeyCode::DIGIT_7);
    Input::PressKey(KeyCode::DIGIT_7);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D) && Input::GetKey(KeyCode::D));
    // Its press was queued behind the release of D, which has to wait for the next frame.
    EXPECT_FALSE(Input::GetKey(KeyCode::DIGIT_7));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D) && !Input::GetKey(KeyCode::D));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::DIGIT_7));
    Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::DIGIT_7)) << "a repeat is no new press";
    EXPECT_TRUE(Input::GetKey(KeyCode::DIGIT_7));

    Input::ReleaseAllKeys();
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::DIGIT_7));
}

} // namespace
