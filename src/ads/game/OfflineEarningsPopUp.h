#pragma once

#include "ads/game/VideoEarningsButtons.h"
#include "core/popups/PopUpBase.h"

class Text;

namespace VXGameplay {

struct OfflineEarnings;

/// Shows what the shop earned while the player was away, and pays it: once with a collect or a
/// continue button, or two or three times over after a video. Only whole minutes count, at the
/// value of the upgrade that the upgrade manager keeps for offline earnings, read as money a
/// minute. There is at most one at a time.
class OfflineEarningsPopUp : public VXCore::PopUpBase {
public:
    static constexpr std::string_view TEMPLATE = "Prefabs/Popups/OfflineEarningsPopUp";
    static constexpr const char* OFFLINE_EARNINGS_DESCRIPTION = "offline_earnings";
    static constexpr const char* PLAYER_INTERACTION_SCHEMA = "reward_offline_earnings";

    /// From the pop-up's creation until it is closed or destroyed, however that comes about.
    static bool IsShowing() { return s_isShowing; }
    /// Opens one for what is due, unless one is showing already.
    static void Open(const OfflineEarnings& due);

    void Awake() override;
    void OnDestroy() override;

    /// `time` in whole seconds. The settings, which may be null, offer the videos; they must last
    /// as long as the pop-up.
    void Configure(int time, float earningsPerMinute,
        const VXZindle::VideoRewardButtonSettings* videoRewardButtonSettings = nullptr);
    int GetAmount() const { return m_amount; }

    /// Any of the earnings buttons: pays the amount once and closes.
    void OnButtonSelection(VideoEarningsButtons::ButtonTypePressed buttonType);
    void OnContinueButtonPressed();

private:
    /// Pays the rest of a multiplied amount. It needs no pop-up, which a video outlasts.
    static void OnVideoSuccess(
        int amount, VideoEarningsButtons::ButtonTypePressed buttonType, int mult);
    static void RecordInteraction(VideoEarningsButtons::ButtonTypePressed buttonType, int amount);
    void Collect();

    Ref<Text> m_amountUI;
    std::string m_earnedAmountFormat = "#,##0";
    std::string m_symbol = "$";
    Ref<VideoEarningsButtons> m_earningsButtons;
    /// Shown in place of the earnings buttons when no video is offered.
    Ref<SceneObject> m_continueButton;
    int m_amount = 0;

    static inline bool s_isShowing = false;

    COMPONENT(OfflineEarningsPopUp, PopUpBase, m_amountUI, m_earnedAmountFormat, m_symbol,
        m_earningsButtons, m_continueButton);
    METHODS(OnContinueButtonPressed);
};

} // namespace VXGameplay
