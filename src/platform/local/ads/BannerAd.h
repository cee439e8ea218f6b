#pragma once

#include "platform/local/Mailbox.h"
#include "platform/local/Overlay.h"
#include "platform/local/ads/AdScript.h"
#include "platform/phone/Reachability.h"

#include <optional>

class RectTransform;

namespace platform {

/// The placeholder banner of one ad unit. It loads by itself and pays when it comes on screen;
/// after half a minute there, or after a load that failed, it loads again.
class BannerAd : public Tracked {
public:
    static constexpr double REFRESH_SECONDS = 30;

    struct Context {
        const AdScript& script;
        const Reachability& network;
        AdCallbacks& callbacks;
        Mailbox& mailbox;
    };

    BannerAd(std::string unit, BannerPosition position, Context context);

    void Update();
    void SetShown(bool isShown) { m_isShown = isShown; }
    void SetPosition(BannerPosition position) { m_position = position; }
    BannerPosition GetPosition() const { return m_position; }
    bool IsOnScreen() const { return m_isShown && m_info; }
    void Click();

private:
    void UpdateStrip();
    void Load();
    void EndLoad();
    void Announce(AdCallbacks::InfoEvent& event);

    std::string m_unit;
    BannerPosition m_position;
    Context m_context;
    std::optional<AdInfo> m_info;
    std::optional<Overlay> m_strip;
    Ref<RectTransform> m_stripRectangle;
    double m_secondsSinceLoad = 0;
    bool m_isShown = false;
    bool m_isPaid = false;
};

} // namespace platform
