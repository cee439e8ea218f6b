#pragma once

#include "ads/providers/AdsProviderBase.h"

namespace VXAds {

/// Owns one instance of every provider in the build, and finds them by the names in the settings.
class AdsProviderChecker {
public:
    /// In the order of the names. A name that no provider has is passed over.
    ProviderList GetAvailableProviders(const std::vector<std::string>& waterfallProviders) const
    {
        ProviderList available;
        for (const std::string& name : waterfallProviders) {
            const auto found =
                std::ranges::find(m_projectProviders, name, &AdsProviderBase::GetProviderName);
            if (found != m_projectProviders.end()) {
                available.emplace_back(found->get());
            }
        }
        return available;
    }

private:
    std::vector<std::unique_ptr<AdsProviderBase>> m_projectProviders =
        AdsProviderBase::GetAllProjectProviders();
};

} // namespace VXAds
