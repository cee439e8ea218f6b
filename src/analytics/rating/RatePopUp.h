#pragma once

#include "analytics/rating/RatingsManager.h"
#include "core/localisation/TextWrapper.h"
#include "core/popups/PopUpBase.h"

#include <vector>

class UIAnimator;

namespace VXRating {

/// The game's own rating pop-up: a row of stars. A high rating leads to the store page, a low one,
/// after a moment in which the player may think again, to a feedback e-mail. Once the store page
/// has taken over, the next pause or return closes the pop-up.
class RatePopUp : public VXCore::PopUpBase {
public:
    /// Used when the settings have no rating block.
    static constexpr int RATING_REVIEW_THRESHOLD = 4;
    static constexpr float STAR_DELAY = 0.1f;
    static constexpr float SHOW_BUTTON_DELAY = 1.5f;
    static constexpr std::string_view ANIM_EMPTY = "Empty";
    static constexpr std::string_view ANIM_FILLED_IN = "FilledIn";

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void CheckContent() const override;

    /// Counted from 1.
    void OnStarPressed(int number);
    void OnConfirmPressed();
    void OnNotNowPressed();

    int GetRating() const { return m_rating; }
    bool IsRated() const { return m_rated; }

private:
    int Threshold() const;
    void FillStars();
    Routine ShowFeedbackButton();
    void OpenStorePage();
    static void CreateEmail();
    static void PlayButtonSound();

    std::vector<Ref<UIAnimator>> m_stars;
    Ref<VXCore::TextWrapper> m_title;
    Ref<VXCore::TextWrapper> m_content;
    Ref<VXCore::TextWrapper> m_buttonText;
    Ref<SceneObject> m_button;
    Ref<SceneObject> m_closeButton;
    Ref<SceneObject> m_lockInputLayer;

    int m_rating = 0;
    bool m_rated = false;
    RoutineHandle m_showButtonRoutine;
    bool m_leftFeedback = false;

    COMPONENT(RatePopUp, VXCore::PopUpBase, m_stars, m_title, m_content, m_buttonText, m_button,
        m_closeButton, m_lockInputLayer);
    METHODS(OnStarPressed, OnConfirmPressed, OnNotNowPressed);
};

/// The project's seam for the rating prompt.
class RatingInterface : public BaseBehaviour, public RatingsManager::IDelegate {
public:
    std::string GetRatePopUpTemplate() const override { return m_ratePopUp.GetPath(); }

private:
    Template<RatePopUp> m_ratePopUp;

    COMPONENT(RatingInterface, BaseBehaviour, m_ratePopUp);
};

} // namespace VXRating
