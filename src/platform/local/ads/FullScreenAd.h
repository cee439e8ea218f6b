#pragma once

#include "platform/local/Mailbox.h"
#include "platform/local/Overlay.h"
#include "platform/services/AdMediation.h"

#include <optional>

class Image;
class Text;

namespace platform {

/// One showing of a placeholder ad, from the freezing of the game until it is hidden. A rewarded
/// video counts down, pays and closes by itself; an interstitial stays until the player closes it.
/// Like a phone's, it stays in front whatever the game does underneath: were its screen's objects
/// removed, it makes them again, so that a frozen game is never left without a way out.
class FullScreenAd : public Tracked {
public:
    static constexpr double REWARDED_SECONDS = 3;
    static constexpr double INTERSTITIAL_SECONDS = 2;

    FullScreenAd(AdKind kind, AdInfo info, AdCallbacks& callbacks, Mailbox& mailbox);

    void Update();
    bool IsOver() const { return m_isOver; }

    AdKind GetKind() const { return m_kind; }
    const AdInfo& GetInfo() const { return m_info; }
    /// What the skip or close button does. False while an interstitial may not be closed yet.
    bool Close();
    void Click();

private:
    double GetLength() const;
    double GetSecondsLeft() const { return GetLength() - m_secondsShown; }
    void UpdateScreen();
    void Announce(AdCallbacks::InfoEvent& event);

    AdKind m_kind;
    AdInfo m_info;
    AdCallbacks& m_callbacks;
    Mailbox& m_mailbox;
    std::optional<Overlay> m_screen;
    /// The parts that each frame changes; none once the game has taken them away.
    Ref<Text> m_seconds;
    Ref<Image> m_fill;
    Ref<SceneObject> m_countdown;
    Ref<SceneObject> m_close;
    double m_secondsShown = 0;
    bool m_isOver = false;
};

} // namespace platform
