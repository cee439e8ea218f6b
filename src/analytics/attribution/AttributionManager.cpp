/*
 * Passes each attribution call to a single provider, which Initialise makes. The provider stays in
 * place even when it declines to start, so calls still reach it and it decides what to drop. A
 * cross-promotion click is the one call with a callback, and it is therefore answered here when
 * there is no provider.
 */
#include "analytics/attribution/AttributionManager.h"

#include "analytics/attribution/AppsFlyerProvider.h"

namespace VXAttribution {

AttributionManager::AttributionManager() = default;
AttributionManager::~AttributionManager() = default;

void AttributionManager::Initialise()
{
    // A repeated call keeps the running provider; a new one would subscribe its handlers and queue
    // its start all over again.
    if (!m_providerBase) {
        m_providerBase = std::make_unique<AppsFlyerProvider>();
        m_providerBase->Initialise();
    }
}

void AttributionManager::DoOnApplicationPause(bool paused)
{
    if (m_providerBase) {
        m_providerBase->DoOnApplicationPause(paused);
    }
}

void AttributionManager::SendLevelAchievedEvent(int level, std::optional<float> score)
{
    if (m_providerBase) {
        m_providerBase->SendLevelAchievedEvent(level, score);
    }
}

void AttributionManager::SendEvent(
    std::string_view eventName, const EventParameters& parameters, int value)
{
    if (m_providerBase) {
        m_providerBase->SendEvent(std::string(eventName), parameters, value);
    }
}

void AttributionManager::AttributeCrossPromoClick(
    const CrossPromoAttributionInfo& info, VXCore::CrossPromoClickCallback callback)
{
    if (m_providerBase) {
        m_providerBase->AttributeCrossPromoClick(&info, std::move(callback));
    } else if (callback) {
        callback(false, std::nullopt);
    }
}

void AttributionManager::AttributeCrossPromoImpression(const CrossPromoAttributionInfo& info)
{
    if (m_providerBase) {
        m_providerBase->AttributeCrossPromoImpression(&info);
    }
}

} // namespace VXAttribution
