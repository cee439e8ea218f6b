#pragma once

#include "engine/base/Ref.h"

namespace VXAds {
struct CoreMediatorImpressionData;
}

namespace VXFirebase {

/// Reports each paid ad impression to the analytics that come with remote config, as
/// "ad_impression" with its revenue in US dollars.
class FirebaseRevenueImpression : public Tracked {
public:
    ~FirebaseRevenueImpression() override;

    /// Once the service has started.
    void InitFirebaseRevenueImpression();

private:
    void OnRevenuePaid(const VXAds::CoreMediatorImpressionData& impression);
};

} // namespace VXFirebase
