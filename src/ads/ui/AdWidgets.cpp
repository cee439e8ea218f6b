/*
 * Fits the banner's background to the banner's height and counts rewarded video offers, on start
 * or on enable as the flags say.
 */
#include "ads/ui/AdWidgets.h"

#include "core/facade/AdsAccess.h"
#include "core/facade/Vexmoor.h"
#include "engine/ui/RectTransform.h"

namespace VXAds {

void BannerBackgroundScaler::UpdateHeight()
{
    const auto ads = VXCore::Zuvadiri::Ads();
    const float pixels = ads ? ads->GetBannersHeight() : 0;
    const Ref<RectTransform> rectangle = RectTransform::Of(GetObject());
    // Pixels are divided by the world scale, so 150 at a scale of 1.5 gives 100.
    rectangle->SetSize(
        { rectangle->GetSize().x, Maths::Divide(pixels, GetObject()->GetWorldScale().y) });
}

void RewardAdOfferedTrigger::Start()
{
    if (m_triggerOnStart) {
        Vexmoor::IncreaseRewardAdOfferedCount();
    }
}

void RewardAdOfferedTrigger::OnEnable()
{
    if (m_triggerOnEnable) {
        Vexmoor::IncreaseRewardAdOfferedCount();
    }
}

} // namespace VXAds
