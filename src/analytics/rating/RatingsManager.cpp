/*
 * Decides whether to ask for a rating, and by which route. Checks run from a stored flag, through
 * the remote settings, to the play statistics, and the first that fails returns at once. An
 * attempt that passes them goes to the platform's review flow or to the delegate's star pop-up,
 * then stores the flag that stops later attempts.
 */
#include "analytics/rating/RatingsManager.h"

#include "analytics/rating/RatePopUp.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Enum.h"
#include "platform/services/ReviewFlow.h"
#include "settings/adapters/GameSettings.h"

using VXCore::Zuvadiri;

namespace VXRating {
namespace {

constexpr std::string_view RATING_SHOWN_KEY = "RATING_SHOWN";

template <class... Arguments>
void LogRating(std::string_view format, const Arguments&... arguments)
{
    Debugger::Log(FormatText(format, arguments...), SharedSystems::RATING);
}

std::string_view PascalBool(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void RatingsManager::TryShowRatingsPopUp()
{
    const bool isShown = Vexmoor::GetBool(RATING_SHOWN_KEY, false);
    LogRating("TryShowRatingsPopUp() Ratings pop up already shown: {0}", PascalBool(isShown));
    if (isShown) {
        return;
    }
    // Access and settings are both tested for null, so an attempt made before they exist ends here
    // with the flag unset, and a later call can try again.
    const Ref<VXCore::GameSettingsAccess> access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    if (!settings) {
        return;
    }
    const VXGameSettings::Rating& rating = settings->rating;
    LogRating("TryShowRatingsPopUp() Ratings pop up is enabled: {0}", PascalBool(rating.enabled));
    if (!rating.enabled) {
        return;
    }
    const Ref<VXCore::UseStatsManager> stats = Zuvadiri::Core()->GetUseStats();
    // Without statistics the play count is 0, which passes only when showAfterXGames is 0 or less.
    // With a value of 5, 4 plays return and 5 go on.
    const bool isUpdated = stats && stats->GetHasBeenUpdated();
    const int plays = stats ? stats->GetTotalNumberOfPlays() : 0;
    LogRating("TryShowRatingsPopUp() useStats.GetHasBeenUpdated(): {0}", PascalBool(isUpdated));
    LogRating("TryShowRatingsPopUp() Total number of plays: {0}", plays);
    LogRating("TryShowRatingsPopUp() Show Rating pop up after: {0} games", rating.showAfterXGames);
    if (isUpdated || plays < rating.showAfterXGames) {
        return;
    }

    // The native route comes first and needs no delegate.
    if (rating.native) {
        ShowStoreReview();
    } else if (const std::string popUp = m_delegate ? m_delegate->GetRatePopUpTemplate() : "";
        !popUp.empty()) {
        VXCore::PopUpBase::ShowPopup<RatePopUp>(popUp);
    }
    Vexmoor::SetBool(RATING_SHOWN_KEY, true);
}

void RatingsManager::ShowStoreReview()
{
    // Two steps in order: the flow is launched only from the callback of a successful request.
    platform::Get().Review().Request([](platform::ReviewError error) {
        if (error != platform::ReviewError::NONE) {
            Debugger::Error("Error at ShowAndroidReviewPopUp.requestFlowOperation() "
                + std::string(EnumName(error)));
            return;
        }
        platform::Get().Review().Launch([](platform::ReviewError launchError) {
            if (launchError != platform::ReviewError::NONE) {
                Debugger::Error("Error at ShowAndroidReviewPopUp.launchFlowOperation "
                    + std::string(EnumName(launchError)));
            }
        });
    });
}

} // namespace VXRating
