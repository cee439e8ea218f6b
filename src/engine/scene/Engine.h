#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Event.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class SceneLoader;
class Scheduler;

/// The moments at which the engine's systems work, in the order of a frame. In brackets, what the
/// engine itself does in between.
enum class FramePhase {
    PLATFORM, ///< Answers of the phone and of outside services.
    WINDOW, ///< The window's events are gathered.
    INPUT, ///< They become this frame's touches.
    POINTERS, ///< The interface hands them out. [Scene loads. `Start`. `FixedUpdate`.]
    PHYSICS, ///< Once in each fixed step. [`Update`. Routines.]
    TWEENS,
    NAVIGATION,
    ANIMATION, ///< [`LateUpdate`.]
    CAMERA_RIG,
    EFFECTS,
    LAYOUT,
    AUDIO,
    DRAWING, ///< [End-of-frame routines. Destruction.]
};

/// A part of the engine that works once a frame for all the components of its kind. It comes into
/// being when it is first asked for, and outlives every scene.
class EngineSystem : public Tracked {
public:
    virtual void OnPhase(FramePhase phase) = 0;
};

struct EngineOptions {
    /// Earlier folders hide later ones.
    std::vector<std::filesystem::path> assetFolders;
    Vec2i screenSize { 540, 960 };
    /// No window and no sound device; cameras draw only when a picture is asked for.
    bool isHeadless = true;
    uint64_t seed = 0;
    int64_t epochMilliseconds = 0;
    /// Reads each template that a field names, to see that it fits, without waiting for its use.
    bool checksTemplatesAhead = false;
};

/// The file Engine/Project.json.
struct Project {
    std::string firstScene;
    std::vector<std::string> layers { "Default" };
    std::vector<std::string> tags;

    FIELDS(firstScene, layers, tags);
};

/// Owns the scenes and the systems, and runs frames. There is one at a time, on the main thread.
class Engine {
public:
    /// The step of a run that is not paced by a display.
    static constexpr double STEADY_STEP = 1.0 / 60;

    /// Throws `ContentError` when the project file is damaged.
    explicit Engine(EngineOptions options);
    ~Engine();

    static Engine& Get() { return *s_current; }
    static bool Exists() { return s_current != nullptr; }

    template <std::derived_from<EngineSystem> T>
    static T& System()
    {
        static Ref<T> system;
        if (!system) {
            auto made = std::make_unique<T>();
            system = made.get();
            Get().m_systems.push_back(std::move(made));
        }
        return *system;
    }

    /// Sent by `Launch`, for what must exist before any scene.
    Event<> BeforeFirstScene;

    /// Asks for the project's first scene, which wakes in the next frame.
    void Launch();
    /// Throws `ContentError` when a scene that was asked for is damaged.
    void RunFrame(double realSeconds = STEADY_STEP);

    /// Tells the components of every active object, if this is a change. The game begins with
    /// focus.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return m_hasFocus; }

    /// While frozen, as under a full-screen ad, game time stands and no component starts, updates
    /// or resumes a routine. The systems go on, so the picture is drawn and pointers are handed
    /// out.
    void SetFrozen(bool isFrozen) { m_isFrozen = isFrozen; }
    bool IsFrozen() const { return m_isFrozen; }

    /// Asks whoever runs the frames to stop after this one and call `Quit`.
    void RequestQuit() { m_isQuitRequested = true; }
    bool IsQuitRequested() const { return m_isQuitRequested; }
    /// Takes the focus away, then tells the components of every active object. Once only.
    void Quit();
    bool IsQuitting() const { return m_isQuitting; }

    const EngineOptions& GetOptions() const { return m_options; }
    const Project& GetProject() const { return m_project; }
    /// In pixels.
    Vec2i GetScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vec2i size) { m_screenSize = size; }
    /// Frames a second that a window is paced to.
    int GetTargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int rate) { m_targetFrameRate = rate; }

private:
    friend class SceneLoader;
    friend class Scheduler;

    void RunPhases(FramePhase first, FramePhase last);
    void RunFixedSteps();
    template <class Action>
    void TellComponents(std::string_view callbackName, Action action);

    static inline Engine* s_current = nullptr;

    EngineOptions m_options;
    Project m_project;
    Vec2i m_screenSize;
    int m_targetFrameRate = 60;
    bool m_hasFocus = true;
    bool m_isFrozen = false;
    bool m_isQuitRequested = false;
    bool m_isQuitting = false;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<SceneLoader> m_sceneLoader;
};
