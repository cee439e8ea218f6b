/*
 * Passes attribution events and cross-promotion clicks and impressions on to the attribution
 * manager, and drops them when there is none, except that a click still gets its answer.
 */
#include "core/facade/AttributionAccess.h"

namespace VXCore {

void Zuvadiri::InitialiseAttributionZuvadiri(Ref<IAttributionManager> attributionManager)
{
    Fill(Instance().m_attributionAccess, attributionManager);
}

void AttributionAccess::SendLevelAchievedEvent(int level, std::optional<float> score)
{
    if (m_attributionManager) {
        m_attributionManager->SendLevelAchievedEvent(level, score);
    }
}

void AttributionAccess::SendEvent(
    std::string_view eventName, const IAttributionManager::Parameters& parameters, int value)
{
    if (m_attributionManager) {
        m_attributionManager->SendEvent(eventName, parameters, value);
    }
}

void AttributionAccess::AttributeCrossPromoClick(
    const VXAttribution::CrossPromoAttributionInfo& info, CrossPromoClickCallback callback)
{
    if (m_attributionManager) {
        m_attributionManager->AttributeCrossPromoClick(info, std::move(callback));
    } else if (callback) {
        // Runs before this method returns, so a caller that waits for the answer isn't left
        // hanging. The check above is needed because calling an empty std::function throws.
        callback(false, std::nullopt);
    }
}

void AttributionAccess::AttributeCrossPromoImpression(
    const VXAttribution::CrossPromoAttributionInfo& info)
{
    if (m_attributionManager) {
        m_attributionManager->AttributeCrossPromoImpression(info);
    }
}

} // namespace VXCore
