/*
 * Chooses at most one offer to advertise at a place in the game and opens its pop-up.
 * SetSpecialOffers takes the list and requests the pictures; TryShowSpecialOfferAtLocation later
 * walks that list in order, and FindObstacle turns an offer down for the first reason it meets.
 * RecordShowing then saves counts and times, which feed the repeat limit, the cool-downs and one
 * of the triggers at the next attempt. Initialise has to come first, since the picture requests
 * and the ownership check go through the references it stores.
 */
#include "economy/offers/SpecialOfferManager.h"

#include "core/facade/CoreAccess.h"
#include "core/facade/ZindleMarketAccess.h"
#include "core/images/WebImage.h"
#include "core/logging/Debugger.h"
#include "core/stats/UseStatsManager.h"
#include "core/time/TimeUtils.h"
#include "economy/market/ProductManager.h"
#include "economy/market/ZindleMarketManager.h"
#include "economy/offers/SpecialOfferPopup.h"
#include "platform/phone/Reachability.h"

#include <fmt/core.h>

using namespace VXCore;

namespace VXZindle {
namespace {

using Offer = SpecialOfferManager::Offer;

constexpr int UNLIMITED_REPEATS = -1;

// Saved values. All but the first have the offer's id as their sub-key.
constexpr std::string_view LAST_OFFER_TIME = "last_offer_time";
constexpr std::string_view SHOWN_COUNT = "repeat_shown_count";
constexpr std::string_view LAST_SHOWN_TIME = "repeat_cooldown_last_shown_time";
constexpr std::string_view BOOTS_AT_LAST_SHOWN = "repeat_cooldown_boots_at_last_shown";
constexpr std::string_view SESSIONS_AT_LAST_SHOWN = "repeat_cooldown_sessions_at_last_shown";

void LogOffer(std::string_view line)
{
    Debugger::Log(line, SharedSystems::SPECIAL_OFFER);
}

// A time that was never saved reads as 0, so the result is then the whole time since the epoch,
// which passes any ordinary wait. If the clock was set back the result is negative: saved 4000,
// now 1000, gives -3000.
int64_t MillisecondsSince(std::string_view key, std::string_view subKey = {})
{
    return Maths::SaturatingSubtract(
        TimeUtils::GetEpochTimeMills(), Zuvadiri::Core()->GetLong(key, 0, subKey));
}

/// None for a type that we do not know.
std::optional<int64_t> MeasureTrigger(std::string_view conditionType)
{
    const UseStatsManager& stats = *Zuvadiri::Core()->GetUseStats();
    const std::map<std::string_view, int64_t> measures {
        { SpecialOfferManager::TRIGGER_TYPE_BOOT_COUNT, stats.GetNumberOfBoots() },
        { SpecialOfferManager::TRIGGER_TYPE_SESSION_COUNT, stats.GetNumberOfSessions() },
        { SpecialOfferManager::TRIGGER_TYPE_TIME_SINCE_INSTALL, stats.GetTimeSinceInstallTime() },
        { SpecialOfferManager::TRIGGER_TYPE_TIME_SINCE_LAST_OFFER,
            MillisecondsSince(LAST_OFFER_TIME) },
        { SpecialOfferManager::TRIGGER_TYPE_TIME_SINCE_SESSION_START,
            stats.GetTimeSinceSessionStartTime() },
        { SpecialOfferManager::TRIGGER_INTERSTITIALS_WATCHED, stats.GetInterstitialsWatched() },
    };
    return measures.contains(conditionType) ? std::optional(measures.at(conditionType))
                                            : std::nullopt;
}

/// A trigger of an unknown type goes along with the one before it, so it fails in first place.
bool AreTriggersMet(const Offer& offer)
{
    // Starting from false means that an offer without triggers is never met.
    bool isMet = false;
    for (const Offer::Trigger& trigger : offer.triggers) {
        // With 5 boots, a boot_count trigger of 3 followed by one of unknown type leaves this
        // true; the other way round, the loop stops at the unknown one.
        if (const std::optional<int64_t> measure = MeasureTrigger(trigger.conditionType)) {
            isMet = *measure >= trigger.value;
        }
        if (!isMet) {
            break;
        }
    }
    return isMet;
}

// One unfinished wait out of the three is enough. With 10 boots saved at the last showing, 12 now
// and a cool-down of 3 boots, 2 < 3 still holds the offer back.
bool IsCoolingDown(const Offer& offer)
{
    const CoreAccess& core = *Zuvadiri::Core();
    const auto countSince = [&](int64_t now, std::string_view key) {
        return now - core.GetInt(key, 0, offer.objectID);
    };
    return MillisecondsSince(LAST_SHOWN_TIME, offer.objectID) < offer.cooldownTimer
        || countSince(core.GetUseStats()->GetNumberOfBoots(), BOOTS_AT_LAST_SHOWN)
        < offer.cooldownBoots
        || countSince(core.GetUseStats()->GetNumberOfSessions(), SESSIONS_AT_LAST_SHOWN)
        < offer.cooldownSessions;
}

void RecordShowing(const Offer& offer)
{
    CoreAccess& core = *Zuvadiri::Core();
    const std::string& id = offer.objectID;
    // Saved without an id, so all offers share it: showing one restarts the time_since_last_offer
    // trigger of the others too.
    core.SetLong(LAST_OFFER_TIME, TimeUtils::GetEpochTimeMills());
    core.SetInt(SHOWN_COUNT, Maths::SaturatingAdd(core.GetInt(SHOWN_COUNT, 0, id), 1), id);
    core.SetLong(LAST_SHOWN_TIME, TimeUtils::GetEpochTimeMills(), id);
    core.SetInt(BOOTS_AT_LAST_SHOWN, core.GetUseStats()->GetNumberOfBoots(), id);
    core.SetInt(SESSIONS_AT_LAST_SHOWN, core.GetUseStats()->GetNumberOfSessions(), id);
}

} // namespace

void SpecialOfferManager::Initialise(
    Ref<VXMarket::ProductManager> productManager, Ref<ZindleMarketManager> delegate)
{
    m_productManager = productManager;
    m_delegate = delegate;
}

void SpecialOfferManager::SetSpecialOffers(Documents<Offer> offers)
{
    m_specialOffers = std::move(offers);
    LogOffer("LoadImages()");
    for (const Document<Offer>& offer : m_specialOffers) {
        LoadImage(*offer);
    }
}

void SpecialOfferManager::LoadImage(const Offer& offer)
{
    const std::string& id = offer.objectID;
    if (offer.imageURL.empty()) {
        LogOffer("LoadImages() Empty image url for special offer: " + id);
        return;
    }
    // Both callbacks hold their own copy of the id. The reference above points into the offer,
    // which a new list may release before the answer arrives.
    const auto keep = Bind(this, [this, id](const ServerImage& image) {
        LogOffer("AddImageForID() id: " + id);
        m_specialOfferTextures[id] = image.texture;
    });
    const auto report = [id](const std::string& reason) {
        LogOffer(fmt::format("LoadImages() failed for: {}, reason: {}", id, reason));
    };
    const std::string address = m_delegate->ImageBaseAddress() + offer.imageURL;
    LogOffer("LoadImage() imageUrl: " + address);
    WebImage::Request(address, keep, report, {}, "SpecialOfferManager");
}

// The earlier product is looked at first, and the first of the two that was purchased decides. A
// consumable can be bought again, so owning one does not rule the offer out.
bool SpecialOfferManager::IsOwnedForGood(const Offer& offer) const
{
    for (const std::string& code : { offer.oldProductCode, offer.productCode }) {
        const auto product = code.empty() ? nullptr : m_productManager->GetProductWithCode(code);
        // A null product has to count as not purchased here, because the next line reads through
        // the pointer.
        if (Zuvadiri::ZindleMarket()->HasPurchasedProduct(product)) {
            return !product->consumable;
        }
    }
    return false;
}

std::string SpecialOfferManager::FindObstacle(const Offer& offer, const std::string& location) const
{
    const int timesShown = Zuvadiri::Core()->GetInt(SHOWN_COUNT, 0, offer.objectID);
    if (IsOwnedForGood(offer)) {
        return "already owned";
    }
    // An empty list of locations means that the offer may appear anywhere.
    if (!offer.locations.empty() && std::ranges::count(offer.locations, location) == 0) {
        return "not for this location";
    }
    if (!offer.imageURL.empty() && !m_specialOfferTextures.contains(offer.objectID)) {
        return "do not have image: " + offer.imageURL;
    }
    // The limit counts repeats after the first showing: with a repeatCount of 2, the offer passes
    // at 0, 1 and 2 showings and stops at 3.
    if (offer.repeatCount != UNLIMITED_REPEATS && timesShown > offer.repeatCount) {
        return "shown often enough";
    }
    // A first showing skips the cool-downs. Its saved boot count would read as 0, so a player on
    // boot 1 would otherwise wait out a cool-down of 3 boots.
    if (timesShown > 0 && IsCoolingDown(offer)) {
        return "cooling down";
    }
    return AreTriggersMet(offer) ? "" : "triggers not met";
}

Document<Offer> SpecialOfferManager::FindValidSpecialOfferAtLocation(
    const std::string& location) const
{
    const bool isOnline = platform::Get().Network().IsReachable();
    LogOffer(fmt::format("location: {}, connection: {}", location, isOnline));
    if (!isOnline) {
        return nullptr;
    }
    // The order of the list is the order of preference, as the search ends at the first offer
    // without an obstacle.
    for (const Document<Offer>& offer : m_specialOffers) {
        const std::string obstacle = FindObstacle(*offer, location);
        LogOffer(fmt::format(
            "{}: {}", offer->objectID, obstacle.empty() ? "found specialOffer" : obstacle));
        if (obstacle.empty()) {
            return offer;
        }
    }
    return nullptr;
}

bool SpecialOfferManager::TryShowSpecialOfferAtLocation(
    const std::string& location, bool allowOverOtherPopup)
{
    if ((PopUpBase::IsTherePopupActive() && !allowOverOtherPopup) || !m_delegate
        || !m_delegate->OfferTemplate()) {
        return false;
    }
    const Document<Offer> offer = FindValidSpecialOfferAtLocation(location);
    const auto popUp = offer ? PopUpBase::ShowPopup<SpecialOfferPopup>(m_delegate->OfferTemplate(),
                                   Bind(this, &SpecialOfferManager::PopupClosed))
                             : nullptr;
    if (!popUp) {
        return false;
    }
    // Saved only once there is a pop-up, so an attempt that opens nothing uses up no repeat and
    // starts no cool-down.
    RecordShowing(*offer);
    // A picture can be absent only for an offer without an image address, since FindObstacle holds
    // back the others until theirs is in the map.
    const auto picture = m_specialOfferTextures.find(offer->objectID);
    popUp->Initialise(offer, picture == m_specialOfferTextures.end() ? nullptr : picture->second);
    return true;
}

} // namespace VXZindle
