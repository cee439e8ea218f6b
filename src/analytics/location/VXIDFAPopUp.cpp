/*
 * Fills the consent pop-up with localised texts, picks which decline button shows, and writes the
 * player's choice into the pop-up's schema before closing. Start creates that schema, while Init
 * and CloseWith look it up and skip their writes when there is none.
 */
#include "analytics/location/VXIDFAPopUp.h"

#include "analytics/schemas/GameSchemas.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/facade/Vexmoor.h"
#include "core/logging/Debugger.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Text.h"
#include "settings/adapters/GameSettings.h"

namespace VXCore {

void VXIDFAPopUp::Start()
{
    CreateSchema();
    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    const bool softForceAccept = settings && settings->userConsentForms.IDFA().softForceAccept;
    Debugger::Log("[IDFA] VXIDFAPopUp softForceAccept is " + ToText(softForceAccept));
    // Just one of the two buttons is active, and both carry the same text. Missing settings count
    // as not forced, so the real decline button shows.
    m_declineButton->SetActive(!softForceAccept);
    m_fakeDeclineButton->SetActive(softForceAccept);

    m_titleText->SetText(Vexmoor::GetLocalisedText("IDFA.Title"));
    m_descriptionText->SetText(Vexmoor::GetLocalisedText("IDFA.Description"));
    m_declineText->SetText(Vexmoor::GetLocalisedText("IDFA.DontAllowButton"));
    m_declineFakeText->SetText(Vexmoor::GetLocalisedText("IDFA.DontAllowButton"));
    m_acceptText->SetText(Vexmoor::GetLocalisedText("IDFA.Accept"));
}

void VXIDFAPopUp::Init(bool placement)
{
    if (const auto schema = GetSchema()) {
        schema->SetValue(placement ? 0 : 1);
    }
}

void VXIDFAPopUp::OnDeclinePressed()
{
    CloseWith("reject");
}

void VXIDFAPopUp::OnAcceptPressed()
{
    CloseWith("accept");
}

void VXIDFAPopUp::SoftPopupClosed()
{
    // Closes without setting a close type, unlike the two buttons.
    Close();
}

void VXIDFAPopUp::CloseWith(std::string_view closeType)
{
    if (const auto schema = GetSchema()) {
        schema->SetCloseType(std::string(closeType));
    }
    Close();
}

} // namespace VXCore
