#pragma once

#include "analytics/attribution/AppsFlyerCrossPromoManager.h"
#include "analytics/attribution/AppsFlyerEventsManager.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace VXAttribution {

/// One attribution service as the manager sees it. Each operation does nothing until a service
/// overrides it; a click that nothing can attribute is reported as failed.
class ProviderBase : public Tracked {
public:
    virtual void Initialise() = 0;
    virtual void DoOnApplicationPause(bool) { }
    virtual void SendLevelAchievedEvent(int, std::optional<float> = std::nullopt) { }
    virtual void SendEvent(const std::string&, const EventParameters&, int) { }
    virtual void AttributeCrossPromoClick(
        const CrossPromoAttributionInfo*, AppsFlyerCrossPromoManager::ClickCallback callback)
    {
        if (callback) {
            callback(false, std::nullopt);
        }
    }
    virtual void AttributeCrossPromoImpression(const CrossPromoAttributionInfo*) { }
};

/// Reports the install and what the player is worth to the attribution service, through its one
/// provider. Start-up makes it after consent and before the ads; until `Initialise` every call does
/// nothing.
class AttributionManager : public Tracked, public VXCore::IAttributionManager {
public:
    AttributionManager();
    ~AttributionManager() override;

    void Initialise();
    void DoOnApplicationPause(bool paused);
    void SendLevelAchievedEvent(int level, std::optional<float> score = std::nullopt) override;
    void SendEvent(
        std::string_view eventName, const EventParameters& parameters, int value) override;
    void AttributeCrossPromoClick(
        const CrossPromoAttributionInfo& info, VXCore::CrossPromoClickCallback callback) override;
    void AttributeCrossPromoImpression(const CrossPromoAttributionInfo& info) override;

private:
    std::unique_ptr<ProviderBase> m_providerBase;
};

} // namespace VXAttribution
