#pragma once

#include "engine/scene/Engine.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

/// The game's window. It turns the mouse and touches into `Input`, tells the engine of its size,
/// its focus and the wish to close it, and shows a picture in every frame.
class Window : public EngineSystem {
public:
    /// At the engine's screen size. `icon` is the path of a texture. Call it before anything draws.
    /// Throws `GraphicsError`.
    static Ref<Window> Open(const std::string& title, std::string_view icon);

    /// Does nothing in a headless run.
    static void SetCursorVisible(bool visible);

    ~Window() override;

    void OnPhase(FramePhase phase) override;

    /// Sleeps until the target frame rate has the next frame due, and gives the seconds since the
    /// last one began.
    double WaitForNextFrame();
    /// Of the display that it is on, in hertz; the usual rate when that does not tell.
    int GetRefreshRate() const;

private:
    using Clock = std::chrono::steady_clock;

    void Create(const std::string& title);
    void SetIcon(std::string_view path);
    void Handle(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void LoseFocus();
    /// From a share of the window's width and height, counted from the top left, to pixels.
    Vec2 ToScreen(Vec2 share) const;
    Vec2 MouseToScreen(int x, int y) const;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    /// The system's ids of the fingers that are down, by the game's.
    std::array<std::optional<int64_t>, 10> m_fingers;
    bool m_isMouseDown = false;
    Clock::time_point m_frameBegan = Clock::now();
    Clock::time_point m_frameDue = m_frameBegan;
};
