#pragma once

#include "core/behaviour/SceneSingleton.h"

namespace VXCore {

/// The shared host of the routines of code that has no component of its own. They outlast scene
/// loads, so one that works for an object takes a `Ref` to it, or is stopped by it.
class CoroutineHelper : public SceneSingleton<CoroutineHelper> {
public:
    /// Starts nothing once the app quits and the host is gone.
    static RoutineHandle Run(Routine routine)
    {
        const Ref<CoroutineHelper> host = Instance();
        return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
    }

    static void Stop(RoutineHandle routine) { routine.Stop(); }

private:
    void Init() override { }

    COMPONENT(CoroutineHelper, SceneSingleton<CoroutineHelper>);
};

} // namespace VXCore
