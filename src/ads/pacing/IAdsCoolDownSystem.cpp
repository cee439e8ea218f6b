/*
 * Looks up a location in the settings and turns its entry into a first answer, where a null entry
 * gives a refusal and a listed, enabled one lets the caller go on to its own pacing.
 */
#include "ads/pacing/IAdsCoolDownSystem.h"

#include "core/logging/Debugger.h"

namespace VXAds {

const IAdsCoolDownSystem::Location* IAdsCoolDownSystem::GetInterstitialLocation(
    const VXGameSettings::Ads* ads, std::string_view location)
{
    if (!ads) {
        return nullptr;
    }
    const std::vector<Location>& locations = ads->Interstitials().locations;
    const auto found = std::ranges::find(locations, location, &Location::location);
    // Points into the list itself, so it lasts no longer than that list.
    return found == locations.end() ? nullptr : &*found;
}

PacingAnswer IAdsCoolDownSystem::CheckLocation(const Location* location)
{
    if (!location) {
        Debugger::Error("No interstitial ad locations set in game settings");
        return { "LOCATION_NOT_FOUND" };
    }
    if (!location->canShow) {
        return { "LOCATION_DISABLED" };
    }
    return { .canShowAdBreakPopup = location->enableAdBreakPopup };
}

} // namespace VXAds
