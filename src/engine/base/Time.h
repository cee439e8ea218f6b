#pragma once

#include <cstdint>

/// The clocks. They move once a frame and nothing else in the game reads a clock, so a run with a
/// fixed step repeats exactly. Durations are in seconds. Main thread only.
class Time {
public:
    /// A frame longer than this counts as this long in game time.
    static constexpr float LONGEST_STEP = 0.1f;
    static constexpr float DEFAULT_FIXED_STEP = 0.02f;

    /// The frame's step of game time; inside a fixed step, that step.
    static float Delta() { return s_state.delta; }
    /// The frame's step, whatever the time scale.
    static float UnscaledDelta() { return s_state.unscaledDelta; }

    /// Game time since launch: scaled, and standing while the game is frozen.
    static float Now() { return static_cast<float>(s_state.game); }
    static double PreciseNow() { return s_state.game; }
    /// Game time since the last scene that replaced all others.
    static float SinceSceneLoad() { return static_cast<float>(s_state.game - s_state.sceneLoaded); }
    /// Real time since launch. It never stands.
    static float Real() { return static_cast<float>(s_state.real); }
    static double PreciseReal() { return s_state.real; }
    /// Milliseconds since 1970-01-01 00:00:00 UTC by the device's clock.
    static int64_t EpochMilliseconds() { return static_cast<int64_t>(s_state.epoch * 1000); }
    static int64_t FrameCount() { return s_state.frame; }

    /// The scale last set, also while paused.
    static float Scale() { return s_state.scale; }
    /// Holds from the next frame. Anything below 0 counts as 0.
    static void SetScale(float scale);
    /// While paused, game time stands whatever the scale, and a scale set meanwhile holds once the
    /// pause ends. Holds from the next frame.
    static void SetPaused(bool isPaused) { s_state.isPaused = isPaused; }
    static bool IsPaused() { return s_state.isPaused; }
    static float FixedStep() { return s_state.fixedStep; }
    /// At least a tenth of a millisecond.
    static void SetFixedStep(float seconds);
    /// How far game time has run into the next fixed step, from 0 to 1.
    static float FixedStepFraction();

    /// Moves the device's clock, as time spent away from the game would.
    static void SetEpochMilliseconds(int64_t milliseconds);

private:
    friend class Engine;
    friend class SceneLoader;

    struct State {
        float delta;
        float frameDelta;
        float unscaledDelta;
        float scale;
        float fixedStep;
        double game;
        double real;
        double epoch;
        double owedToFixedSteps;
        double sceneLoaded;
        int64_t frame;
        bool isPaused;
    };

    static void Reset(int64_t epochMilliseconds);
    static void BeginFrame(double realStep, bool isFrozen);
    /// Enters the next fixed step, or returns to frame time when none is due.
    static bool NextFixedStep();
    static void MarkSceneLoad() { s_state.sceneLoaded = s_state.game; }

    static inline State s_state {};
};
