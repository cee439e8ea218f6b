/*
 * Decides for every SceneSingleton type whether an instance may still be made, and logs what went
 * wrong. The reports only log; removing a second component is left to the template.
 */
#include "core/behaviour/SceneSingleton.h"

#include "core/logging/Debugger.h"
#include "engine/scene/Engine.h"

#include <fmt/core.h>

namespace internal {

bool MayCreateSingleton(std::string_view typeName)
{
    // Exists is asked first, so that Get is not called without an engine.
    if (Engine::Exists() && !Engine::Get().IsQuitting()) {
        return true;
    }
    Debugger::Error(fmt::format("Application is quitting, cannot create instance of {}", typeName));
    return false;
}

void ReportSingletonNotCreated(std::string_view typeName)
{
    Debugger::Error(fmt::format("Problem during the creation of {}", typeName));
}

void ReportSecondSingleton(std::string_view typeName)
{
    Debugger::Error(
        fmt::format("Another instance of {} is already exist! Destroying self...", typeName));
}

} // namespace internal
