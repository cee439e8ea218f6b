#pragma once

#include "core/logging/Debugger.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Routine.h"
#include "settings/adapters/AdsAdapter.h"

#include <memory>

// What every part of the ads takes from the other services.

namespace VXAds {

/// A snapshot of the ads section of the core settings; null when there are none.
std::shared_ptr<const VXGameSettings::AdsAdapter> GetAdsSettings();

/// The longest text that may describe an auction in an analytics event.
int64_t GetMediatorJsonMaxCount();

int GetNumberOfBoots();

/// From 0 to 1, both included, for the ads' own rolls. It draws nothing from `Random`, so that an
/// ad shifts no later chance of play, but it follows the game's seed, so that a seeded run still
/// repeats.
float DrawAdsChance();

/// Runs `action` after the wait, on the shared runner: bind it to its owner.
RoutineHandle WaitAndDo(RoutineWait wait, Callback action);

/// Fills "{0}", "{1}"... as `FormatText` does.
template <class... Arguments>
void LogAds(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log(FormatText(format, arguments...), SharedSystems::ADS);
}

} // namespace VXAds
