#pragma once

#include "ads/systems/AdSystemBase.h"
#include "engine/scene/Routine.h"

namespace VXAds {

/// Loads native ads and shows them in a view of the caller's. It idles for as long as no provider
/// serves the format.
class AdSystemNative final : public AdSystemBase {
public:
    AdSystemNative() : AdSystemBase(AdFormat::NATIVE) { }

    void EnableNativeAds(bool enabled);
    void SetAdsEnabled(bool enabled) override;
    /// `callback` is called once, whether or not an ad is shown.
    void ShowNativeAd(const std::string& location, const std::any& view, Callback callback);
    Ref<SceneObject> GetNativeGameObject() const;

private:
    void InitialiseProviders(const ProviderList& providers) override;
    const std::vector<std::string>& GetWaterfallFromAdsPlacementProvider(
        const VXGameSettings::AdsPlacementProviderWaterfall& placementProviders) const override;
    void DealProviderAd() override;
    void OnInitialised() override;

    void LoadNative();
    void RestartDelayedLoad();
    void DestroyNativeAd();
    void CallNativeCallBack();

    void OnLoadFailed(const std::string& error);
    void OnFinished(const std::string& adUnitId);

    bool m_nativeAdsEnabled = false;
    Callback m_adCallback;
    RoutineHandle m_delayedLoad;
};

} // namespace VXAds
