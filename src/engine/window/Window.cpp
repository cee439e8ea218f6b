/*
 * Opens an SDL window with an OpenGL ES 3 context and links it to the engine. In each frame the
 * `WINDOW` phase empties SDL's event queue into `Input` and `Engine` and then reports the size,
 * and the `DRAWING` phase shows the picture. Mouse and touch positions both pass through
 * `ToScreen`, which turns SDL's downward y into the engine's upward one. `WaitForNextFrame` keeps
 * the pace by its own clock.
 */
#include "engine/window/Window.h"

#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <fmt/core.h>

#include <thread>

namespace {

constexpr int SMALLEST_SIDE = 64;
/// For a target frame rate that is not positive.
constexpr int USUAL_FRAME_RATE = 60;

// Turns a failed SDL call into a `GraphicsError`. `what` completes the words "cannot ...". Call it
// straight after the SDL call, before another one can replace the error text.
void Expect(bool succeeded, std::string_view what)
{
    if (!succeeded) {
        throw GraphicsError(fmt::format("cannot {}: {}", what, SDL_GetError()));
    }
}

void StartVideo()
{
    // The hints come before the start of video, which reads some of them. Without the second, SDL
    // would also report each touch as a mouse event, and one finger would press twice. The third
    // lets the click that focuses the window count as a press too.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Expect(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open a window");

    // Left to itself, SDL falls back on a window that nobody can see or close.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for through the environment variable is accepted, even one that
    // shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw GraphicsError("cannot open a window: there is no display; try --headless");
    }
}

/// `size`, made smaller in proportion if the desktop has no room for it.
Vec2i FitToDesktop(Vec2i size)
{
    constexpr float ROOM_FOR_FRAME = 0.94f;
    SDL_Rect desktop {};
    // The size also stays as it is when SDL cannot tell the desktop's bounds. Otherwise both sides
    // take one factor from the heights: 1000 by 2000 on a desktop 1000 high becomes about 470 by
    // 940.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.h >= size.y) {
        return size;
    }
    return Vec2(size)
        * (ROOM_FOR_FRAME * static_cast<float>(desktop.h) / static_cast<float>(size.y));
}

} // namespace

Ref<Window> Window::Open(const std::string& title, std::string_view icon)
{
    Window& window = Engine::System<Window>();
    // `Create` comes first, since `SetIcon` needs the window that it leaves in `m_window`.
    window.Create(title);
    window.SetIcon(icon);
    // Now, so that a driver that cannot draw stops the start and not every frame.
    Painter::Get();
    return &window;
}

Window::~Window()
{
    // `Create` may have thrown halfway, so there may be no window, or a window with a null
    // context, which SDL ignores. The context goes before the window it was made for.
    if (m_window) {
        SDL_GL_DeleteContext(m_context);
        SDL_DestroyWindow(m_window);
    }
    SDL_Quit();
}

void Window::Create(const std::string& title)
{
    // A warm shader cache triples the frame time of software rendering, and our shaders are few.
    SDL_setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    StartVideo();
    // These attributes only affect windows and contexts made after them, so they must stay above
    // `SDL_CreateWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : { SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE }) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Vec2i size = FitToDesktop(Engine::Get().GetScreenSize());
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    Expect(m_window != nullptr, "open a window");
    SDL_SetWindowMinimumSize(m_window, SMALLEST_SIDE, SMALLEST_SIDE);
    m_context = SDL_GL_CreateContext(m_window);
    Expect(m_context != nullptr, "draw with OpenGL ES 3");
    // Asks that a swap wait for the display. The result is not checked: a driver may refuse, and
    // `WaitForNextFrame` limits the rate regardless.
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(std::string_view path)
{
    const Picture picture = Assets::Load<Texture>(path)->ReadPixels();
    const auto [width, height] = std::pair(picture.size.x, picture.size.y);
    std::vector<Pixel> fromTop;
    // The picture's rows run from the bottom up and SDL's from the top down, so the last row is
    // copied first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            fromTop.push_back(picture.At(x, y));
        }
    }
    // The surface borrows the pixels of `fromTop`, which must therefore outlive it. A row takes
    // four bytes a pixel: 64 pixels make 256 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        fromTop.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

void Window::SetCursorVisible(bool visible)
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void Window::OnPhase(FramePhase phase)
{
    if (phase == FramePhase::WINDOW) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event);
        }
        Vec2i size;
        // The size in pixels, which on a dense display is larger than the window's own. It is kept
        // to at least 1 a side, so that nobody divides by zero.
        SDL_GL_GetDrawableSize(m_window, &size.x, &size.y);
        Engine::Get().SetScreenSize(glm::max(size, 1));
    } else if (phase == FramePhase::DRAWING
        && !(SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED)) {
        Graphics::DrawToWindow();
        SDL_GL_SwapWindow(m_window);
    }
}

double Window::WaitForNextFrame()
{
    const int rate = Engine::Get().GetTargetFrameRate();
    const auto period =
        Clock::duration(std::chrono::seconds(1)) / (rate > 0 ? rate : USUAL_FRAME_RATE);
    // Counted from when the last frame was due, so that oversleeping does not add up; but a late
    // frame is not made up for.
    m_frameDue = std::max(m_frameDue + period, Clock::now());
    // At 50 frames a second the period is 20 ms. If a frame due at 100 ms wakes at 103, the next
    // is still due at 120; but if that one is only asked for at 135, it is due at once and the
    // count goes on from 135.
    std::this_thread::sleep_until(m_frameDue);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(m_frameBegan, now)).count();
}

int Window::GetRefreshRate() const
{
    // If SDL cannot tell the mode, the rate stays 0 and the usual one is returned.
    SDL_DisplayMode mode {};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_FRAME_RATE;
}

void Window::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        Engine::Get().RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            Engine::Get().SetFocus(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            LoseFocus();
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The left button acts as finger 0. The flag lets motion through only while the button
            // is down, as a finger does not hover.
            m_isMouseDown = event.type == SDL_MOUSEBUTTONDOWN;
            (m_isMouseDown ? Input::Press : Input::Release)(
                MouseToScreen(event.button.x, event.button.y), 0);
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_isMouseDown) {
            Input::Move(MouseToScreen(event.motion.x, event.motion.y));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleTouch(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event);
        break;
    default:
        break;
    }
}

void Window::HandleTouch(const SDL_Event& event)
{
    // A new finger takes the first free slot, and later events look for the slot that holds its
    // id. The slot's index is the finger's number in the game: if 0 lifts while 1 stays down, the
    // next finger becomes 0 and 1 keeps its number. With all ten slots taken, a further finger is
    // ignored until it lifts, since its id was never stored.
    const std::optional<int64_t> id = event.tfinger.fingerId;
    const auto finger =
        std::ranges::find(m_fingers, event.type == SDL_FINGERDOWN ? std::nullopt : id);
    if (finger == m_fingers.end()) {
        return;
    }
    // SDL gives touches as shares of the window already, unlike the mouse.
    const Vec2 position = ToScreen({ event.tfinger.x, event.tfinger.y });
    const auto number = static_cast<int>(finger - m_fingers.begin());
    if (event.type == SDL_FINGERDOWN) {
        *finger = id;
        Input::Press(position, number);
    } else if (event.type == SDL_FINGERUP) {
        finger->reset();
        Input::Release(position, number);
    } else {
        Input::Move(position, number);
    }
}

void Window::HandleKey(const SDL_Event& event)
{
    // The keys that the engine names show their own character, which is SDL's code for them.
    const SDL_Keycode code = event.key.keysym.sym;
    const bool isNamed = (code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)
        || code == SDLK_BACKSPACE || code == SDLK_TAB || code == SDLK_RETURN || code == SDLK_ESCAPE
        || code == SDLK_SPACE;
    // The repeats of a held key are dropped, so holding it presses it once.
    if (!isNamed || event.key.repeat) {
        return;
    }
    const auto key = static_cast<KeyCode>(code);
    (event.type == SDL_KEYDOWN ? Input::PressKey : Input::ReleaseKey)(key);
}

void Window::LoseFocus()
{
    // Releases that happen while another window has the focus may not arrive here, and the keys
    // would seem held.
    Input::ReleaseAllKeys();
    // The button's release may go to another window.
    if (std::exchange(m_isMouseDown, false)) {
        Input::Release(Input::GetPosition());
    }
    Engine::Get().SetFocus(false);
}

Vec2 Window::ToScreen(Vec2 share) const
{
    // On a screen of 1000 by 2000, the share (0.25, 0.25) becomes (250, 1500).
    return Vec2(share.x, 1 - share.y) * Vec2(Engine::Get().GetScreenSize());
}

Vec2 Window::MouseToScreen(int x, int y) const
{
    Vec2i size;
    // The mouse is counted in the window's units, not in pixels, so it is divided by the window's
    // size and not the screen's. The half aims at the middle of a unit: in a window 100 wide, x
    // runs from 0.005 to 0.995.
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}
