/*
 * Creates fresh provider instances that the caller owns, and compares two providers by name, so
 * separate instances of one provider match while a null matches only another null.
 */
#include "ads/providers/AdsProviderBase.h"

#include "ads/max/AdsProviderMAX.h"

namespace VXAds {

std::vector<std::unique_ptr<AdsProviderBase>> AdsProviderBase::GetAllProjectProviders()
{
    std::vector<std::unique_ptr<AdsProviderBase>> providers;
    providers.push_back(std::make_unique<AdsProviderMAX>());
    return providers;
}

bool AdsProviderBase::DoProvidersNamesMatch(Ref<AdsProviderBase> first, Ref<AdsProviderBase> second)
{
    if (!first || !second) {
        return !first && !second;
    }
    return first->GetProviderName() == second->GetProviderName();
}

} // namespace VXAds
