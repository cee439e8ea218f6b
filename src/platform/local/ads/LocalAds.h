/*
 * Holds the state of the scripted ads: loads waiting to be shown, at most one full-screen ad, and
 * the banners by unit. An ad passes from Load to Show to Update, which has to be called every
 * frame for countdowns to advance and for a finished ad to be freed.
 */
#pragma once

#include "platform/local/ads/BannerAd.h"
#include "platform/local/ads/FullScreenAd.h"
#include "platform/phone/DeviceFacts.h"

#include <map>
#include <optional>

namespace platform {

/// Mediation over one network, whose ads are plainly labelled placeholders. It needs no key.
class LocalAds final : public AdMediation {
public:
    LocalAds(Mailbox& mailbox, const Reachability& network, const DeviceFacts& device);

    void SetUserId(const std::string& id) override { m_userId = id; }
    void SetSdkKey(const std::string&) override { }
    void SetHasUserConsent(bool hasConsent) override { m_hasUserConsent = hasConsent; }
    void Initialise() override;
    std::string GetVersion() const override;
    std::vector<MediatedNetwork> GetNetworks() const override;
    MediationConfiguration GetConfiguration() const override;

    void Load(AdKind kind, const std::string& unit) override;
    bool IsReady(AdKind kind, const std::string& unit) const override;
    void Show(AdKind kind, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    // Erasing a unit that was never created does nothing.
    void DestroyBanner(const std::string& unit) override { m_banners.erase(unit); }
    void UpdateBannerPosition(const std::string& unit, BannerPosition position) override;

    void Update();
    /// The full-screen ad that is showing, if any.
    Ref<FullScreenAd> GetShowingAd() { return m_ad && !m_ad->IsOver() ? &*m_ad : nullptr; }
    Ref<BannerAd> FindBanner(const std::string& unit);
    const std::string& GetUserId() const { return m_userId; }
    // Empty until the game has stated a choice, which is different from a refusal.
    std::optional<bool> GetUserConsent() const { return m_hasUserConsent; }

    // The scripts are open to change at any time and are looked up afresh for each load and
    // showing. An ad already loaded keeps the info made for it then.
    AdScript interstitialScript { .revenue = 0.005 };
    AdScript rewardedScript { .revenue = 0.01 };
    AdScript bannerScript { .revenue = 0.0002 };

private:
    const AdScript& ScriptOf(AdKind kind) const;
    AdInfo MakeInfo(AdKind kind, const std::string& unit) const;
    void FailShow(AdKind kind, AdError error, AdInfo info);

    Mailbox& m_mailbox;
    const Reachability& m_network;
    const DeviceFacts& m_device;
    std::string m_userId;
    std::optional<bool> m_hasUserConsent;
    // The kind is part of the key, so one unit name can be loaded as both kinds at once.
    std::map<std::pair<AdKind, std::string>, AdInfo> m_loaded;
    // Built in place and never moved, as its button handlers point at it. It stays set for a while
    // after the ad is over, so test IsOver as well.
    std::optional<FullScreenAd> m_ad;
    std::map<std::string, BannerAd> m_banners;
};

} // namespace platform
