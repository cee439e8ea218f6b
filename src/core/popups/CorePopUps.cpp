/*
 * Fills in a message, polls for the network's return and opens the store link, while `PopUpBase`
 * handles opening, counting and closing.
 */
#include "core/popups/CorePopUps.h"

#include "core/facade/AdsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/localisation/TextWrapper.h"
#include "platform/phone/AddressOpener.h"
#include "settings/adapters/GameSettings.h"

namespace VXCore {

void PopUpInfo::Init(std::string_view bodyText)
{
    if (!bodyText.empty() && m_bodyText) {
        m_bodyText->SetText(std::string(bodyText));
    }
}

void PopUpForceConnection::Update()
{
    // Real time: the pop-up stops game time while it is up.
    m_timer -= Time::UnscaledDelta();
    if (m_timer > 0) {
        return;
    }
    // Rearmed before the check, so the network is asked once per interval and not in each frame.
    // Further checks during the outro do no harm, as `Close` ignores repeated calls.
    m_timer = CHECK_TIME;
    if (!Zuvadiri::Core()->IsAirplaneMode()) {
        Close(true);
    }
}

void PopupForceUpgrade::Awake()
{
    if (const Ref<AdsAccess> ads = Zuvadiri::Ads()) {
        ads->SetBannerAdsEnabled(IsEnabled());
    }
}

void PopupForceUpgrade::OnUpgradePressed()
{
    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    if (const auto settings = access ? access->GetCoreSettings() : nullptr) {
        platform::Get().Opener().Open(settings->links.appstoreAndroidURL);
    }
}

} // namespace VXCore
