/*
 * Fills in the settings pop-up when it starts and answers its buttons. The Configure methods
 * decide which controls are visible and put the toggles in their resting state; the press handlers
 * change a service and then slide the toggle to match. The legal buttons depend on the consent
 * service, which supplies the visibility and two of the three labels and also handles their
 * presses. The support mail is built from localised texts and handed to the platform to open.
 */
#include "framework/widgets/SettingsPopUp.h"

#include "core/animation/UIAnimator.h"
#include "core/facade/AudioAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GDPRAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/HapticsAccess.h"
#include "core/facade/LocalisationAccess.h"
#include "core/localisation/TextWrapper.h"
#include "engine/base/TextFormat.h"
#include "platform/phone/AddressOpener.h"
#include "platform/phone/Reachability.h"
#include "platform/services/Address.h"
#include "settings/adapters/GameSettings.h"

using VXCore::Zuvadiri;

namespace VXUserInterface {
namespace {

// The slides answer a press, while the plain states set a toggle without movement when the pop-up
// opens.
constexpr std::string_view ANIM_SLIDEON = "SlideOn";
constexpr std::string_view ANIM_SLIDEOFF = "SlideOff";
constexpr std::string_view ANIM_ON = "On";
constexpr std::string_view ANIM_OFF = "Off";

std::string Localised(std::string_view key)
{
    return Zuvadiri::Localisation()->GetLocalisedString(key);
}

void PlayButtonSound(bool isPositive)
{
    const auto& sounds = Zuvadiri::Audio()->AudioSoundList();
    Zuvadiri::Audio()->PlaySFX(isPositive ? sounds.ButtonPositive : sounds.ButtonNegative);
}

void ShowToggle(Ref<UIAnimator> toggle, bool isOn)
{
    // A toggle that is hidden, by itself or through a parent, is left alone. Callers therefore set
    // the visibility before they call this.
    if (toggle->GetObject()->IsActiveInHierarchy()) {
        toggle->PlayAnimation(isOn ? ANIM_ON : ANIM_OFF);
    }
}

void SlideToggle(Ref<UIAnimator> toggle, bool isOn)
{
    toggle->PlayAnimation(isOn ? ANIM_SLIDEON : ANIM_SLIDEOFF);
    PlayButtonSound(isOn);
}

void SetLabel(Ref<SceneObject> button, std::string text)
{
    // Inactive children are searched too, because a button may have been switched off just before
    // its label is set.
    button->GetComponentInChildren<VXCore::TextWrapper>(Inactive::INCLUDE)
        ->SetText(std::move(text));
}

void CreateEmail()
{
    const std::string subject =
        FormatText(Localised("SettingsScreen.EmailSubject"), Localised("Generic.GameName"));
    // The install ID is written into the body, so the mail itself tells which installation it
    // comes from.
    const std::string body =
        FormatText(Localised("SettingsScreen.EmailBody"), Zuvadiri::Core()->GetInstallID());
    platform::Get().Opener().Open(
        platform::MailtoAddress(Localised("SettingsScreen.EmailRecipient"), subject, body));
}

} // namespace

void SettingsPopUp::Start()
{
    ConfigureSound();
    ConfigureHaptic();
    ConfigurePrivacyPolicy();
    ConfigureAdPreferences();
    ConfigureTermsAndConditionsButton();
    PlayButtonSound(true);
}

void SettingsPopUp::ConfigureSound()
{
    const auto settings = Zuvadiri::GameSettings()->GetCoreSettings();
    // Without settings both toggles are shown; with them, each toggle follows its own flag. A game
    // with enableMusic off and enableSFX on shows the sound toggle alone.
    m_soundToggle->GetObject()->SetActive(!settings || settings->audio.enableSFX);
    m_musicToggle->GetObject()->SetActive(!settings || settings->audio.enableMusic);
    ShowToggle(m_soundToggle, Zuvadiri::Audio()->SFXEnabled());
    ShowToggle(m_musicToggle, Zuvadiri::Audio()->MusicEnabled());
}

void SettingsPopUp::ConfigureHaptic()
{
    // The group goes first, since ShowToggle looks at the whole hierarchy and would skip a toggle
    // whose group is still off.
    m_hapticToggleGroup->SetActive(Zuvadiri::Haptics()->GetSupported());
    ShowToggle(m_hapticToggle, Zuvadiri::Haptics()->GetEnabled());
}

// Without a consent service there is no legal button to show.

void SettingsPopUp::ConfigurePrivacyPolicy()
{
    const Ref<VXCore::GDPRAccess> consent = Zuvadiri::GDPR();
    m_privacyPolicyButton->SetActive(static_cast<bool>(consent));
    if (consent) {
        SetLabel(m_privacyPolicyButton, consent->GetPrivacyButtonText());
    }
}

void SettingsPopUp::ConfigureAdPreferences()
{
    const Ref<VXCore::GDPRAccess> consent = Zuvadiri::GDPR();
    // The service is tested before it is asked, so a missing one simply hides the button. The
    // label is set whenever there is a service, even if the button stays hidden.
    m_adPreferencesButton->SetActive(consent && consent->DoesGDPRApply());
    if (consent) {
        SetLabel(m_adPreferencesButton, consent->GetAdPreferencesButtonText());
    }
}

void SettingsPopUp::ConfigureTermsAndConditionsButton()
{
    const Ref<VXCore::GDPRAccess> consent = Zuvadiri::GDPR();
    m_termsAndConditionsButton->SetActive(consent && consent->EnableTermsAndConditionsButton());
    if (consent) {
        SetLabel(m_termsAndConditionsButton, Localised("PopUpSettings.TermsAndConditions"));
    }
}

void SettingsPopUp::OnSoundTogglePressed()
{
    // The new state is read back from the service, so the toggle slides to what the service
    // reports and not to what was asked for. The button sound is requested after the change, and
    // so under the new setting.
    Zuvadiri::Audio()->SetSFXEnabled(!Zuvadiri::Audio()->SFXEnabled());
    SlideToggle(m_soundToggle, Zuvadiri::Audio()->SFXEnabled());
}

void SettingsPopUp::OnMusicTogglePressed()
{
    Zuvadiri::Audio()->SetMusicEnabled(!Zuvadiri::Audio()->MusicEnabled());
    SlideToggle(m_musicToggle, Zuvadiri::Audio()->MusicEnabled());
}

void SettingsPopUp::OnHapticTogglePressed()
{
    Zuvadiri::Haptics()->SetEnabled(!Zuvadiri::Haptics()->GetEnabled());
    SlideToggle(m_hapticToggle, Zuvadiri::Haptics()->GetEnabled());
}

void SettingsPopUp::OnClosePressed()
{
    Close(true);
}

void SettingsPopUp::OnEmailPressed()
{
    // The answer is taken once, so that the action and the sound agree: online gives the mail and
    // the positive sound, offline an information pop-up and the negative one.
    const bool isOnline = platform::Get().Network().IsReachable();
    if (isOnline) {
        CreateEmail();
    } else {
        Zuvadiri::Core()->ShowPopUpInfo({});
    }
    PlayButtonSound(isOnline);
}

void SettingsPopUp::OnPrivacyPolicyPressed()
{
    // There is no check here: the handler relies on its button being visible only when Start found
    // a consent service. The two handlers below rely on the same.
    Zuvadiri::GDPR()->OnPrivacyButtonClicked();
}

void SettingsPopUp::OnAdPreferencesPressed()
{
    Zuvadiri::GDPR()->OnAdPreferencesButtonClicked();
}

void SettingsPopUp::OnTermsAndConditionsPressed()
{
    Zuvadiri::GDPR()->OnTermsAndConditionsButtonClicked();
}

void SettingsButton::OnPress()
{
    VXCore::PopUpBase::ShowPopup(SettingsPopUp::TEMPLATE_NAME);
}

} // namespace VXUserInterface
