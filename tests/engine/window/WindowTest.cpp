/*
 * Feeds SDL events to a real window and checks what Input and the engine make of them. The fixture
 * opens the window on SDL's offscreen driver, and Send pushes one event and steps one frame, so
 * the "this frame" queries that follow speak of that event. Mouse and touch end up as the same
 * numbered fingers, in pixels with y upwards.
 */
#include "engine/window/Window.h"

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

namespace {

/// A window that needs no display, to which the test sends what a desktop would.
class Windows : public testing::Test {
protected:
    Windows()
    {
        // Must come before the window is opened, because SDL reads the variable when its video
        // part starts. The 1 replaces a value that is already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Window::Open("Test", "Sprites/Brand/WindowIcon");
        Step();
    }

    static void Send(SDL_Event event)
    {
        // One event per frame: a press and release pushed together would share a frame and blur
        // what is being asked.
        SDL_PushEvent(&event);
        Step();
    }

    // Declared before the engine, so it is built first and destroyed last, and is there for the
    // engine's whole life.
    LogWatch m_log;
    Engine m_engine { { .assetFolders = { Assets::LocateFolder().value() },
        .screenSize = { 200, 400 },
        .isHeadless = false } };
};

TEST_F(Windows, TheMouseIsTheFirstFingerAndLosingFocusLiftsIt)
{
    Send(
        { .button = { .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 20, .y = 30 } });
    EXPECT_TRUE(Input::WasPressedThisFrame());
    // SDL counts y from the top and the engine from the bottom: 400 - 30 = 370.
    EXPECT_THAT(Input::GetPosition(), IsNear(Vec2(20, 370), 1));
    Send({ .motion = { .type = SDL_MOUSEMOTION, .x = 50, .y = 300 } });
    EXPECT_THAT(Input::GetPosition(), IsNear(Vec2(50, 100), 1));

    // No button release is sent; the loss of focus alone has to lift the finger.
    Send({ .window = { .type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST } });
    EXPECT_FALSE(Input::IsPressed());
    EXPECT_FALSE(m_engine.HasFocus());
    Send({ .type = SDL_QUIT });
    EXPECT_TRUE(m_engine.IsQuitRequested());
}

TEST_F(Windows, TouchesAreNumberedFromTheLowestFreeFinger)
{
    // SDL gives touches as fractions of the window: 0.5 * 200 = 100 and (1 - 0.25) * 400 = 300.
    Send({ .tfinger = { .type = SDL_FINGERDOWN, .fingerId = 71, .x = 0.5f, .y = 0.25f } });
    Send({ .tfinger = { .type = SDL_FINGERDOWN, .fingerId = 72 } });
    EXPECT_THAT(Input::GetPosition(), IsNear(Vec2(100, 300), 1));
    EXPECT_EQ(Input::GetTouches().size(), 2);

    Send({ .tfinger = { .type = SDL_FINGERUP, .fingerId = 71 } });
    EXPECT_TRUE(Input::WasReleasedThisFrame());
    // Finger 72 is still down, but the lowest number was freed by 71. The new touch takes it and
    // so counts as a fresh press of the first finger.
    Send({ .tfinger = { .type = SDL_FINGERDOWN, .fingerId = 73 } });
    EXPECT_TRUE(Input::WasPressedThisFrame());
}

TEST_F(Windows, KeysTheEngineNamesArePassedOnWithoutTheKeyboardsRepeats)
{
    const auto key = [](Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        return SDL_Event { .key = { .type = type, .repeat = repeat, .keysym = { .sym = code } } };
    };
    Send(key(SDL_KEYDOWN, SDLK_d));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    // A held key makes the keyboard send more key-downs, marked by repeat. They must not look like
    // new presses, though the key stays held.
    Send(key(SDL_KEYDOWN, SDLK_d, 1));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    Send(key(SDL_KEYUP, SDLK_d));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));

    Send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE));
    Send({ .window = { .type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST } });
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::ESCAPE)) << "its release may go to another window";
}

} // namespace
