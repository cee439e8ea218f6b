#pragma once

#include "core/behaviour/BaseBehaviour.h"
#include "core/localisation/TextKey.h"

class Button;
class Text;

namespace VXZindle {
struct EarningsQTESettings;
}

/// A needle that sweeps over a dial of multipliers. The player either stops it and watches a video
/// to win the one under it, or collects the plain earnings. It reports which, and pays nothing.
class EarningsQTE : public BaseBehaviour {
public:
    /// The multiplier is `PLAIN_COLLECT` for the plain earnings.
    using FinishedCallback = std::function<void(int64_t amount, int multiplier)>;

    static constexpr float PING_PONG_MAX = 1;
    static constexpr int MIN_ANGLE = -70;
    static constexpr int MAX_ANGLE = 70;
    static constexpr int NOT_CHOSEN = -1;
    static constexpr int PLAIN_COLLECT = 0;

    void Update() override;

    void Config(int64_t earnings, const VXZindle::EarningsQTESettings& settings,
        FinishedCallback finishedCallback);
    void OnRVPressed();
    void OnCollectPressed();
    void HandleFinished(int64_t amount, int multiplier);
    int GetSelectedMult() const { return m_selectedMult; }

    /// Of equals, the earlier; -1 among no texts.
    static int GetClosest(Vec3 point, std::span<const Ref<Text>> texts);

private:
    /// Labels beyond the multipliers are passed over; a dial with none multiplies by 1.
    int MultUnderNeedle() const;
    std::string ButtonLabel(int64_t amount) const;
    void LabelDial();
    void SetButtonsInteractable(bool interactable);
    void OnVideoWatched();
    void OnVideoFailed();
    Routine ShowCollectButtonAfter(float seconds);

    std::vector<Ref<Text>> m_multiTexts;
    Ref<Text> m_RVButtonText;
    Ref<Text> m_collectButtonText;
    Ref<SceneObject> m_needle;
    Ref<SceneObject> m_needleTip;
    Ref<Button> m_rvButton;
    Ref<Button> m_collectButton;
    TextKey m_rvButtonFormat;
    TextKey m_multTextFormat;

    int64_t m_earnings = 0;
    bool m_moveNeedle = true;
    FinishedCallback m_finishedCallBack;
    float m_needleSpeed = 0;
    std::vector<int> m_mults;
    std::string m_adLocation;
    int m_selectedMult = NOT_CHOSEN;

    COMPONENT(EarningsQTE, BaseBehaviour, m_multiTexts, m_RVButtonText, m_collectButtonText,
        m_needle, m_needleTip, m_rvButton, m_collectButton, m_rvButtonFormat, m_multTextFormat);
    METHODS(OnRVPressed, OnCollectPressed);
};
