#pragma once

#include "app/Options.h"
#include "engine/scene/Engine.h"

class QuitSignals;
class Window;

/// The running program: the engine, with the platform's implementations wired to it. Tests and the
/// play-through make one too, and step it themselves.
class App {
public:
    /// Launches the game; its first scene wakes in the first frame. Files in `extraAssets` hide the
    /// shipped ones. Throws, with a message of one line, when the game cannot start.
    explicit App(Options options, const std::filesystem::path& extraAssets = {});

    /// Runs frames until something asks for the end, the signals among them, then quits in the
    /// ordinary way.
    void Run(const QuitSignals& signals);
    void RunFrame();
    void Quit();

private:
    Options m_options;
    Engine m_engine;
    /// None in a headless run.
    Ref<Window> m_window;
};
