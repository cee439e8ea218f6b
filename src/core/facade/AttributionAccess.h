#pragma once

#include "core/facade/Zuvadiri.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace VXAttribution {
struct CrossPromoAttributionInfo;
}

namespace VXCore {

/// Whether a click on a promotion of another game was attributed, and the link to follow.
using CrossPromoClickCallback =
    std::function<void(bool isAttributed, const std::optional<std::string>& link)>;

/// What the facade asks of the attribution service.
class IAttributionManager {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~IAttributionManager() = default;

    virtual void SendLevelAchievedEvent(int level, std::optional<float> score) = 0;
    virtual void SendEvent(std::string_view eventName, const Parameters& parameters, int value) = 0;
    virtual void AttributeCrossPromoClick(
        const VXAttribution::CrossPromoAttributionInfo& info, CrossPromoClickCallback callback) = 0;
    virtual void AttributeCrossPromoImpression(
        const VXAttribution::CrossPromoAttributionInfo& info) = 0;
};

/// The area of install attribution. With no manager behind it nothing is sent, and a click is
/// answered as not attributed.
class AttributionAccess : public Tracked {
public:
    explicit AttributionAccess(Ref<IAttributionManager> manager = {})
        : m_attributionManager(manager)
    {
    }

    void SendLevelAchievedEvent(int level, std::optional<float> score = {});
    void SendEvent(std::string_view eventName,
        const IAttributionManager::Parameters& parameters = {}, int value = 0);
    void AttributeCrossPromoClick(
        const VXAttribution::CrossPromoAttributionInfo& info, CrossPromoClickCallback callback);
    void AttributeCrossPromoImpression(const VXAttribution::CrossPromoAttributionInfo& info);

private:
    Ref<IAttributionManager> m_attributionManager;
};

} // namespace VXCore
