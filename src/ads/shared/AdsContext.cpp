/*
 * Gives the ads code its settings, its random rolls and its delayed actions, so that the ad
 * systems need not reach into the other services themselves. Settings are fetched again at each
 * call and may be missing, which callers have to allow for.
 */
#include "ads/shared/AdsContext.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/stats/UseStatsManager.h"
#include "engine/scene/Engine.h"
#include "settings/adapters/GameSettings.h"

#include <random>

using VXCore::Zuvadiri;

namespace VXAds {
namespace {

constexpr int64_t JSON_MAX_CHARACTER_COUNT = 4000;

// Both parameters are taken by value, so that they live in the coroutine's frame until the wait is
// over.
Routine DoAfter(RoutineWait wait, Callback action)
{
    co_await wait;
    action();
}

} // namespace

std::shared_ptr<const VXGameSettings::AdsAdapter> GetAdsSettings()
{
    const auto access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    if (!settings) {
        return nullptr;
    }
    // Points at the ads section but shares ownership of the whole settings object, which therefore
    // lives as long as the result does.
    return { settings, &settings->ads };
}

int64_t GetMediatorJsonMaxCount()
{
    const auto ads = GetAdsSettings();
    // A limit of 0 counts as not set.
    return ads && ads->mediatorJsonMaxCount != 0 ? ads->mediatorJsonMaxCount
                                                 : JSON_MAX_CHARACTER_COUNT;
}

int GetNumberOfBoots()
{
    return Zuvadiri::Core()->GetUseStats()->GetNumberOfBoots();
}

float DrawAdsChance()
{
    // A stream of its own from the game's seed, made at the first roll of the process.
    static std::mt19937_64 generator(Engine::Get().GetOptions().seed ^ 0xAD5);
    return static_cast<float>(generator() / static_cast<double>(std::mt19937_64::max()));
}

RoutineHandle WaitAndDo(RoutineWait wait, Callback action)
{
    return VXCore::CoroutineHelper::Run(DoAfter(std::move(wait), std::move(action)));
}

} // namespace VXAds
