#include "ads/shared/AdsContext.h"

#include "core/behaviour/CoroutineHelper.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/security/Guid.h"
#include "core/stats/UseStatsManager.h"
#include "settings/adapters/GameSettings.h"

using VXCore::Zuvadiri;

namespace VXAds {
namespace {

constexpr int64_t JSON_MAX_CHARACTER_COUNT = 4000;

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
    return { settings, &settings->ads };
}

int64_t GetMediatorJsonMaxCount()
{
    const auto ads = GetAdsSettings();
    return ads && ads->mediatorJsonMaxCount != 0 ? ads->mediatorJsonMaxCount
                                                 : JSON_MAX_CHARACTER_COUNT;
}

int GetNumberOfBoots()
{
    return Zuvadiri::Core()->GetUseStats()->GetNumberOfBoots();
}

float DrawAdsChance()
{
    // The first eight digits of an id that is a digest, and so evenly spread.
    const std::string digits = VXCore::Guid::NewGuid().substr(0, 8);
    return static_cast<float>(std::stoul(digits, nullptr, 16) / double { UINT32_MAX });
}

RoutineHandle WaitAndDo(RoutineWait wait, Callback action)
{
    return VXCore::CoroutineHelper::Run(DoAfter(std::move(wait), std::move(action)));
}

} // namespace VXAds
