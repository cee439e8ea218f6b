/*
 * Plays the part of an ad mediation service by following scripts that say whether a load or a
 * showing succeeds, fails or stays silent. Load stores an info per kind and unit, Show takes it
 * out again and turns it into the one full-screen ad, and Update drives that ad and the banners.
 * Results are posted to the mailbox by messages that capture this, so the object must outlive
 * them.
 */
#include "platform/local/ads/LocalAds.h"

#include "engine/scene/Engine.h"

namespace platform {

LocalAds::LocalAds(Mailbox& mailbox, const Reachability& network, const DeviceFacts& device)
    : m_mailbox(mailbox)
    , m_network(network)
    , m_device(device)
{
}

void LocalAds::Initialise()
{
    m_mailbox.Post([this] { Started.Send(GetConfiguration()); });
}

std::string LocalAds::GetVersion() const
{
    return m_device.Describe().appVersion;
}

std::vector<MediatedNetwork> LocalAds::GetNetworks() const
{
    return { { std::string(AdScript::NETWORK_NAME), GetVersion(), GetVersion() } };
}

MediationConfiguration LocalAds::GetConfiguration() const
{
    return { .countryCode = m_device.Describe().region };
}

void LocalAds::Load(AdKind kind, const std::string& unit)
{
    // Silence is decided when the load is asked for, but failure only when the message runs, so a
    // change of script or of reachability in between still counts.
    if (ScriptOf(kind).load == AdOutcome::SILENCE) {
        return;
    }
    m_mailbox.Post([this, kind, unit] {
        if (const auto error = ScriptOf(kind).FindLoadError(m_network.IsReachable())) {
            CallbacksOf(kind).LoadFailed.Send(unit, *error);
            return;
        }
        const AdInfo info = MakeInfo(kind, unit);
        // Loading the same kind and unit again replaces the stored info; loads do not pile up.
        m_loaded[{ kind, unit }] = info;
        CallbacksOf(kind).Loaded.Send(unit, info);
    });
}

bool LocalAds::IsReady(AdKind kind, const std::string& unit) const
{
    return m_loaded.contains({ kind, unit });
}

void LocalAds::Show(AdKind kind, const std::string& unit, const std::string& placement)
{
    // Extracting uses the load up whatever happens next: a showing refused because another ad is
    // up still leaves IsReady false, and the unit must be loaded again. Without a load, an info is
    // made just to accompany the error.
    const auto loaded = m_loaded.extract({ kind, unit });
    AdInfo info = loaded ? loaded.mapped() : MakeInfo(kind, unit);
    info.placement = placement;
    if (!loaded) {
        FailShow(kind, { -24, "FullscreenAdNotReady", "No ad is loaded" }, info);
    } else if (m_ad) {
        FailShow(kind, { -23, "FullscreenAdAlreadyShowing", "Another ad is showing" }, info);
    } else if (ScriptOf(kind).show == AdOutcome::FAILURE) {
        FailShow(kind, { -4205, "AdDisplayFailed", "The ad could not be shown" }, info);
    } else if (ScriptOf(kind).show == AdOutcome::SUCCESS) {
        m_ad.emplace(kind, std::move(info), CallbacksOf(kind), m_mailbox);
    }
}

void LocalAds::FailShow(AdKind kind, AdError error, AdInfo info)
{
    m_mailbox.Post([this, kind, error = std::move(error), info = std::move(info)] {
        CallbacksOf(kind).DisplayFailed.Send(info.adUnitIdentifier, error, info);
    });
}

void LocalAds::CreateBanner(const std::string& unit, BannerPosition position)
{
    // Creating a unit that exists changes nothing, not even its position; UpdateBannerPosition is
    // the way to move it.
    m_banners.try_emplace(
        unit, unit, position, BannerAd::Context { bannerScript, m_network, Banner, m_mailbox });
}

void LocalAds::ShowBanner(const std::string& unit)
{
    if (const Ref<BannerAd> banner = FindBanner(unit)) {
        banner->SetShown(true);
    }
}

void LocalAds::HideBanner(const std::string& unit)
{
    if (const Ref<BannerAd> banner = FindBanner(unit)) {
        banner->SetShown(false);
    }
}

void LocalAds::UpdateBannerPosition(const std::string& unit, BannerPosition position)
{
    if (const Ref<BannerAd> banner = FindBanner(unit)) {
        banner->SetPosition(position);
    }
}

Ref<BannerAd> LocalAds::FindBanner(const std::string& unit)
{
    const auto found = m_banners.find(unit);
    return found == m_banners.end() ? nullptr : &found->second;
}

void LocalAds::Update()
{
    // A closed ad covers the screen until the game has thawed.
    if (m_ad && m_ad->IsOver() && !Engine::Get().IsFrozen()) {
        // Close only posts the thaw, so an ad is over while the engine is still frozen. Until this
        // reset Show refuses with -23, although GetShowingAd already gives null.
        m_ad.reset();
    }
    if (m_ad) {
        m_ad->Update();
    }
    for (auto& [unit, banner] : m_banners) {
        banner.Update();
    }
}

const AdScript& LocalAds::ScriptOf(AdKind kind) const
{
    return kind == AdKind::REWARDED ? rewardedScript : interstitialScript;
}

AdInfo LocalAds::MakeInfo(AdKind kind, const std::string& unit) const
{
    return ScriptOf(kind).MakeInfo(unit, kind == AdKind::REWARDED ? "REWARDED" : "INTER");
}

} // namespace platform
