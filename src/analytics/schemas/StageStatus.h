#pragma once

#include <functional>

namespace VXAnalytics {

/// Where the player stands in the game, as events report it.
struct StageStatus {
    int currentLevel = 0;
    int currentStage = 0;
    int lastActiveLevel = 0;
    int lastActiveStage = 0;
    bool isStageActive = false;

    /// Start-up points this at the progress manager.
    static inline std::function<StageStatus()> Source;

    /// All zero while there is no source.
    static StageStatus Now() { return Source ? Source() : StageStatus(); }
};

} // namespace VXAnalytics
