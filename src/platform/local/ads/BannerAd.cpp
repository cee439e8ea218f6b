/*
 * Runs a banner through loading, showing, paying and refreshing. `Load` posts `EndLoad` to the
 * mailbox, which stores the ad's details and announces them; `Update` then keeps the strip in
 * step, announces the revenue and times the next load.
 */
#include "platform/local/ads/BannerAd.h"

#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"

namespace platform {

BannerAd::BannerAd(std::string unit, BannerPosition position, Context context)
    : m_unit(std::move(unit))
    , m_position(position)
    , m_context(context)
{
    Load();
}

void BannerAd::Update()
{
    UpdateStrip();
    if (Engine::Get().IsFrozen() || !Engine::Get().HasFocus()) {
        return;
    }
    // Pays once for each load, since `EndLoad` clears the flag.
    if (IsOnScreen() && !std::exchange(m_isPaid, true)) {
        Announce(m_context.callbacks.RevenuePaid);
    }
    // Time counts on screen or while no ad has loaded; a loaded banner that is hidden does not
    // age.
    if (IsOnScreen() || !m_info) {
        m_secondsSinceLoad += Time::UnscaledDelta();
    }
    if (m_secondsSinceLoad >= REFRESH_SECONDS) {
        Load();
    }
}

void BannerAd::Click()
{
    if (IsOnScreen()) {
        Announce(m_context.callbacks.Clicked);
    }
}

void BannerAd::UpdateStrip()
{
    if (!IsOnScreen()) {
        m_strip.reset();
        m_stripRectangle = {};
        return;
    }
    // The strip is made again when its objects have been taken away under it.
    if (!m_stripRectangle) {
        m_strip.emplace("BannerAd");
        m_strip->OnPress("Strip", [this] { Click(); });
        m_stripRectangle = m_strip->Get<RectTransform>("Strip");
    }
    // At the top, `edge` is 1 and the anchors run from (0, 1) to (1, 1), across the parent's full
    // width.
    const float edge = m_position == BannerPosition::TOP_CENTER ? 1 : 0;
    const Anchors anchors { { 0, edge }, { 1, edge } };
    if (m_stripRectangle->GetAnchors() != anchors) {
        m_stripRectangle->SetAnchors(anchors);
        m_stripRectangle->SetPivot(anchors.Centre());
    }
}

void BannerAd::Load()
{
    // Restarts the count even if no answer will come, so a silent first load is tried again after
    // 30 seconds.
    m_secondsSinceLoad = 0;
    if (m_context.script.load != AdOutcome::SILENCE) {
        m_context.mailbox.Post(Bind(this, &BannerAd::EndLoad));
    }
}

void BannerAd::EndLoad()
{
    // Copies are sent, since a handler may destroy this banner.
    const std::string unit = m_unit;
    if (const auto error = m_context.script.FindLoadError(m_context.network.IsReachable())) {
        m_context.callbacks.LoadFailed.Send(unit, *error);
        return;
    }
    const AdInfo info = m_context.script.MakeInfo(unit, "BANNER");
    m_info = info;
    m_isPaid = false;
    m_context.callbacks.Loaded.Send(unit, info);
}

void BannerAd::Announce(AdCallbacks::InfoEvent& event)
{
    // Needs a loaded ad, which both callers ensure through `IsOnScreen`. The letter carries a copy
    // of the details and no `this`, so the event goes out even if the banner is gone by then.
    m_context.mailbox.Post([&event, info = *m_info] { event.Send(info.adUnitIdentifier, info); });
}

} // namespace platform
