/*
 * Asks the player for a star rating and sends low ratings to an e-mail and high ones to the store
 * page. A star press sets the rating, and the confirm button that then appears acts on it. A low
 * rating can still be changed until its button shows, while a high one is final at once. After the
 * store page has opened, the pop-up stays behind a locked input layer until the focus changes.
 */
#include "analytics/rating/RatePopUp.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/animation/UIAnimator.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vexmoor.h"
#include "platform/phone/AddressOpener.h"
#include "platform/phone/Reachability.h"
#include "platform/services/Address.h"
#include "settings/adapters/GameSettings.h"

using VXCore::Zuvadiri;

namespace VXRating {
namespace {

// Null while there is no settings access. The shared pointer keeps the settings alive for as long
// as the caller reads from them.
std::shared_ptr<const VXGameSettings::GameSettings> CoreSettings()
{
    const Ref<VXCore::GameSettingsAccess> access = Zuvadiri::GameSettings();
    return access ? access->GetCoreSettings() : nullptr;
}

} // namespace

void RatePopUp::Awake()
{
    CreateSchema();
}

// FillStars() uses every slot without a test, so an empty one has to be refused here.
void RatePopUp::CheckContent() const
{
    if (m_stars.empty() || std::ranges::any_of(m_stars, [](const auto& star) { return !star; })) {
        throw ContentError("stars needs one animator for each star, and no empty slot");
    }
}

void RatePopUp::Start()
{
    m_title->SetText(Vexmoor::GetLocalisedText(
        "RatingWidget.Title", { Vexmoor::GetLocalisedText("Generic.GameName") }));
    m_content->SetText(Vexmoor::GetLocalisedText("RatingWidget.PleaseRate"));
    m_button->SetActive(false);
    m_lockInputLayer->SetActive(false);
}

int RatePopUp::Threshold() const
{
    const auto settings = CoreSettings();
    return settings ? settings->rating.ratingReviewThreshold : RATING_REVIEW_THRESHOLD;
}

void RatePopUp::OnStarPressed(int number)
{
    // Set once the confirm button is shown; from then on the rating must not change under it.
    if (m_rated) {
        return;
    }
    Vexmoor::PlayOneShotSFX(Zuvadiri::Audio()->AudioSoundList().ButtonNegative);
    m_rating = number;
    FillStars();
    // A rating equal to the threshold is high: with a threshold of 4, three stars ask for feedback
    // and four lead to the store.
    if (m_rating < Threshold()) {
        m_content->SetText(Vexmoor::GetLocalisedText("RatingWidget.Low"));
        // Stops the wait of an earlier press, so that the delay runs from the latest one and only
        // one routine shows the button.
        StopRoutine(m_showButtonRoutine);
        m_showButtonRoutine = StartRoutine(ShowFeedbackButton());
    } else {
        m_buttonText->SetText(Vexmoor::GetLocalisedText("RatingWidget.Rate"));
        m_content->SetText(Vexmoor::GetLocalisedText("RatingWidget.HighPrize"));
        m_button->SetActive(true);
        m_rated = true;
        // A low press just before may still have its routine waiting, which would later relabel
        // this button for feedback.
        StopRoutine(m_showButtonRoutine);
    }
}

// Empties every star and then fills the first m_rating of them one after another. For a rating of
// 3, stars 0, 1 and 2 fill after 0, 1 and 2 times STAR_DELAY.
void RatePopUp::FillStars()
{
    for (size_t index = 0; index < m_stars.size(); ++index) {
        const Ref<UIAnimator> star = m_stars[index];
        star->PlayAnimation(ANIM_EMPTY);
        if (std::cmp_less(index, m_rating)) {
            // Star and delay are passed as parameters because the routine keeps its own copies of
            // those. Captures would live in the lambda, which is gone at the end of this
            // statement, before the wait is over.
            StartRoutine([](Ref<UIAnimator> star, float delay) -> Routine {
                co_await RealSeconds(delay);
                star->PlayAnimation(ANIM_FILLED_IN);
            }(star, static_cast<float>(index) * STAR_DELAY));
        }
    }
}

// The rating stays open to change during the delay and is fixed together with the button's
// appearance.
Routine RatePopUp::ShowFeedbackButton()
{
    co_await RealSeconds(SHOW_BUTTON_DELAY);
    m_buttonText->SetText(Vexmoor::GetLocalisedText("RatingWidget.Feedback"));
    m_button->SetActive(true);
    m_rated = true;
}

void RatePopUp::OnConfirmPressed()
{
    PlayButtonSound();
    // Both ways on need a network. Without one the pop-up stays open with its rating, so the
    // player can confirm again later.
    if (!platform::Get().Network().IsReachable()) {
        Zuvadiri::Core()->ShowPopUpInfo({});
        return;
    }
    if (m_rating < Threshold()) {
        CreateEmail();
        if (const auto schema = GetSchema()) {
            schema->SetCloseType("Leave Feedback");
        }
        Close(true);
    } else {
        OpenStorePage();
    }
}

void RatePopUp::OpenStorePage()
{
    // Locked before the opening, so that no second press gets through while the store page takes
    // over.
    m_lockInputLayer->SetActive(true);
    const auto settings = CoreSettings();
    const std::string address = settings ? settings->rating.appstoreAndroidURL : std::string();
    if (address.empty() || !platform::Get().Opener().Open(address)) {
        // No store page takes over, so no pause will come to close the pop-up.
        m_lockInputLayer->SetActive(false);
        Close(true);
        return;
    }
    // Set only when the page did open. OnApplicationFocus() then closes the pop-up, which is why
    // this path does not call Close() itself.
    m_leftFeedback = true;
}

void RatePopUp::OnNotNowPressed()
{
    PlayButtonSound();
    if (const auto schema = GetSchema()) {
        schema->SetCloseType("Not Now");
    }
    Close(true);
}

// Does nothing until the store page has opened. After that a focus change in either direction
// unlocks the input and closes the pop-up.
void RatePopUp::OnApplicationFocus(bool)
{
    if (m_leftFeedback) {
        m_lockInputLayer->SetActive(false);
        Close(true);
    }
}

// The recipient, subject and body are localised texts; the first two take the game's name and the
// body takes the install id. Whether a mail app opened is not checked, and the caller closes the
// pop-up either way.
void RatePopUp::CreateEmail()
{
    PlayButtonSound();
    const std::string gameName = Vexmoor::GetLocalisedText("Generic.GameName");
    platform::Get().Opener().Open(
        platform::MailtoAddress(Vexmoor::GetLocalisedText("Feedback.EmailRecipient", { gameName }),
            Vexmoor::GetLocalisedText("Feedback.EmailSubject", { gameName }),
            Vexmoor::GetLocalisedText("Feedback.EmailBody", { Zuvadiri::Core()->GetInstallID() })));
}

void RatePopUp::PlayButtonSound()
{
    Vexmoor::PlayOneShotSFX(Zuvadiri::Audio()->AudioSoundList().ButtonNegative);
}

} // namespace VXRating
