/*
 * Works out whether the player may be tracked and tells the game and the analytics service. The
 * decision rests on three facts: the device's region, the advertising id and the stored consent.
 * Fields hold the last reading of each, and UpdateConsent turns them into one answer, so a field
 * has to be refreshed before that call. The consent form waits for its turn in the events queue
 * and leaves it when the form is completed or switched off. Initialise must run first, since it
 * makes the form's manager.
 */
#include "analytics/consent/GDPRManager.h"

#include "analytics/consent/GDPREvents.h"
#include "analytics/consent/StoredConsent.h"
#include "core/device/DeviceSettingsManager.h"
#include "core/events/CoreEvents.h"
#include "core/events/EventsQueue.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/logging/Debugger.h"
#include "core/seams/ServerInterface.h"
#include "core/time/TimeUtils.h"
#include "engine/base/Strings.h"
#include "platform/phone/AddressOpener.h"
#include "platform/services/AnalyticsService.h"
#include "settings/adapters/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"

#include <algorithm>

using VXCore::Zuvadiri;

namespace VXGDPR {
namespace {

constexpr float DELAYED_EVENT_SECONDS = 2;

void LogGDPR(std::string_view text)
{
    Debugger::Log(text, SharedSystems::GDPR);
}

/// Null when the settings, or their consent block, are missing.
const VXGameSettings::GDPR* ConsentBlock(
    const std::shared_ptr<const VXGameSettings::GameSettings>& settings)
{
    return settings ? &settings->userConsentForms.GDPR() : nullptr;
}

std::shared_ptr<const VXGameSettings::GameSettings> CoreSettings()
{
    const Ref<VXCore::GameSettingsAccess> access = Zuvadiri::GameSettings();
    return access ? access->GetCoreSettings() : nullptr;
}

void OpenLink(const std::string& link)
{
    if (!link.empty()) {
        platform::Get().Opener().Open(link);
    }
}

} // namespace

GDPRManager::GDPRManager() = default;
GDPRManager::~GDPRManager() = default;

// The form's manager is made before TryShowGDPRPopUp is subscribed, because that path uses it
// without a check. The region is read before UpdateConsent for the same kind of reason. When the
// advertising id arrives, GotAdvertisingIdentifier repeats the decision with it.
void GDPRManager::Initialise(Ref<VXCore::DeviceSettingsManager> deviceSettingsManager,
    std::vector<Ref<VXCore::ServerInterface>> serverInterface)
{
    m_deviceSettingsManager = deviceSettingsManager;
    m_serverInterface = std::move(serverInterface);
    m_googleUmpManager = std::make_unique<UmpManager>();

    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &GDPRManager::HandleGameSettingsUpdated);
    VXCore::CoreEvents::PlayerUpdated.Subscribe(this, &GDPRManager::HandleOnPlayerUpdated);
    VXCore::DeviceSettings::IDFAReceived.Subscribe(this, &GDPRManager::HandleIDFAReceived);

    CheckEUCountry();
    RequestAdvertisingId();
    if (const Ref<VXCore::EventsQueue> queue = Zuvadiri::Core()->GetEventsQueue()) {
        queue->Subscribe(
            VXCore::EventsQueue::Event::Of<&GDPRManager::TryShowGDPRPopUp>(this), POPUP_PRIORITY);
    }
    UpdateConsent();
}

// A question not yet answered counts as no here; HasAnsweredGDPR tells it apart from a stored
// refusal.
bool GDPRManager::HasGivenConsent() const
{
    return FindStoredConsent().value_or(false);
}

bool GDPRManager::HasAnsweredGDPR() const
{
    return FindStoredConsent().has_value();
}

// Reads the region afresh, and so also updates m_euCountry although the method is const.
bool GDPRManager::DoesGDPRApply() const
{
    return CheckEUCountry();
}

std::string GDPRManager::GetConsentCTString() const
{
    return m_googleUmpManager ? m_googleUmpManager->GetConsentResult() : std::string();
}

bool GDPRManager::IsBlockEnabled() const
{
    const auto* block = ConsentBlock(CoreSettings());
    return block && block->enabled;
}

std::string GDPRManager::GetPrivacyButtonText() const
{
    return IsBlockEnabled() ? Vexmoor::GetLocalisedText(PRIVACY_POLICY) : std::string();
}

// Tests the same condition as OnAdPreferencesButtonClicked, so the button has a text only where a
// click would open the form.
std::string GDPRManager::GetAdPreferencesButtonText() const
{
    return IsBlockEnabled() && CheckEUCountry() ? Vexmoor::GetLocalisedText(AD_PREFERENCES)
                                                : std::string();
}

void GDPRManager::OnPrivacyButtonClicked()
{
    const auto* block = ConsentBlock(CoreSettings());
    OpenLink(block ? block->privacyPolicyLink : std::string());
}

void GDPRManager::OnAdPreferencesButtonClicked()
{
    if (IsBlockEnabled() && CheckEUCountry()) {
        ShowConsentForm();
    }
}

void GDPRManager::OnTermsAndConditionsButtonClicked()
{
    const auto* block = ConsentBlock(CoreSettings());
    const std::string link = block ? block->termsAndConditionsLink : std::string();
    LogGDPR("Terms and Conditions link = " + link);
    OpenLink(link);
}

void GDPRManager::ShowConsentForm()
{
    m_googleUmpManager->ShowConsentForm();
}

// Changes the stored record only. For CONSENT_ID, which an empty id stands for, m_consentGiven
// follows at the next UpdateRecord.
void GDPRManager::RevokeConsent(std::string_view consentID)
{
    const std::string_view id = consentID.empty() ? CONSENT_ID : consentID;
    Vexmoor::SetBool(AGREED_KEY, false, id);
    Vexmoor::SetLong(TIME_AGREED_KEY, 0, id);
    Vexmoor::Save();
}

void GDPRManager::DoOnApplicationPause(bool paused)
{
    // The player can change the device's tracking setting while the game is in the background, so
    // the id is asked for again on return.
    if (!paused) {
        RequestAdvertisingId();
    }
}

// Starts from false, so a missing region, core or settings block gives false. The region is put in
// capitals but the list is not: a device's "de" matches an entry "DE", never an entry "de".
bool GDPRManager::CheckEUCountry() const
{
    m_euCountry = false;
    const Ref<VXCore::CoreAccess> core = Zuvadiri::Core();
    const std::string region = core ? Strings::ToUpper(core->DeviceGetRegion()) : std::string();
    if (const auto* block = ConsentBlock(CoreSettings()); block && !region.empty()) {
        m_euCountry = std::ranges::find(block->euCountries, region) != block->euCountries.end();
    }
    LogGDPR(m_euCountry ? "m_euCountry = True" : "m_euCountry = False");
    return m_euCountry;
}

// One character other than a zero or a dash is enough; an empty id has none and so gives false.
bool GDPRManager::IsTrackingId(std::string_view advertisingId)
{
    return std::ranges::any_of(advertisingId, [](char c) { return c != '0' && c != '-'; });
}

void GDPRManager::RequestAdvertisingId()
{
    if (m_deviceSettingsManager) {
        m_deviceSettingsManager->Settings().RunAdvertisingIdPlugin(
            Bind(this, &GDPRManager::GotAdvertisingIdentifier));
    }
}

void GDPRManager::GotAdvertisingIdentifier(const std::string& advertisingId, bool)
{
    m_trackingEnabled = IsTrackingId(advertisingId);
    const bool stored = Vexmoor::GetBool(AGREED_KEY, false, DEVICE_CONSENT);
    // Reading with both defaults shows whether a value exists: a missing one reads false, then
    // true, while a stored one reads the same twice. The first answer is therefore written even
    // when it is false, and later ones only when they differ, so the stored time is that of the
    // last change.
    const bool isStored = stored == Vexmoor::GetBool(AGREED_KEY, true, DEVICE_CONSENT);
    if (!isStored || stored != m_trackingEnabled) {
        Vexmoor::SetBool(AGREED_KEY, m_trackingEnabled, DEVICE_CONSENT);
        Vexmoor::SetLong(TIME_AGREED_KEY, VXCore::TimeUtils::GetEpochTimeMills(), DEVICE_CONSENT);
        Vexmoor::Save();
    }
    UpdateConsent();
}

// The flag is ignored; the id is fetched again, and its arrival leads to the new decision.
void GDPRManager::HandleIDFAReceived(bool)
{
    LogGDPR("HandleIDFAReceived()");
    RequestAdvertisingId();
}

void GDPRManager::HandleGameSettingsUpdated()
{
    const int64_t deviceTime = Vexmoor::GetLong(TIME_AGREED_KEY, 0, DEVICE_CONSENT);
    for (const Ref<VXCore::ServerInterface>& server : m_serverInterface) {
        if (server) {
            server->UpdateGDPRConsentRecord(DEVICE_CONSENT, m_trackingEnabled, deviceTime);
        }
    }
    // The country list comes with the settings, so the region is checked again before
    // UpdateRecord, which ends in a new decision.
    CheckEUCountry();
    m_hasGameSettings = true;
    UpdateRecord();
}

// Player updates before the first settings are skipped; HandleGameSettingsUpdated sends the record
// itself when they arrive.
void GDPRManager::HandleOnPlayerUpdated()
{
    if (m_hasGameSettings) {
        UpdateRecord();
    }
}

void GDPRManager::UpdateRecord()
{
    m_consentGiven = Vexmoor::GetBool(AGREED_KEY, false, CONSENT_ID);
    const int64_t consentTime = Vexmoor::GetLong(TIME_AGREED_KEY, 0, CONSENT_ID);
    const int64_t deviceTime = Vexmoor::GetLong(TIME_AGREED_KEY, 0, DEVICE_CONSENT);
    for (const Ref<VXCore::ServerInterface>& server : m_serverInterface) {
        if (server) {
            server->UpdateGDPRConsentRecord(CONSENT_ID, m_consentGiven, consentTime);
            server->UpdateGDPRConsentRecord(DEVICE_CONSENT, m_trackingEnabled, deviceTime);
        }
    }
    // Read once more after the servers were told, so that a change to the stored consent during
    // the loop counts in the decision below.
    m_consentGiven = Vexmoor::GetBool(AGREED_KEY, false, CONSENT_ID);
    UpdateConsent();
}

// Sends the answer even when it is the same as before, so listeners must bear repeats. The delayed
// event carries the answer of this call, held by value, even if a newer decision falls within the
// two seconds.
void GDPRManager::UpdateConsent()
{
    const bool canTrack = CanTrack(m_euCountry, m_trackingEnabled, m_consentGiven);
    GDPREvents::GDPRCanTrackEvent.Send(canTrack);
    Vexmoor::Invoke(
        [canTrack] { GDPREvents::DelayedGDPRCanTrackEvent.Send(canTrack); }, DELAYED_EVENT_SECONDS);
    // A failure in the analytics service is only logged; by then the first event has been sent and
    // the delayed one scheduled.
    try {
        const platform::CollectionSwitches switches {
            .isEnabled = canTrack,
            .sendsDeviceStatistics = canTrack,
            .reportsPerformance = canTrack,
            .limitsUserTracking = !canTrack,
        };
        platform::Get().Analytics().SetCollection(switches);
        LogGDPR(FormatText("Engine analytics enabled: {0}, device stats: {1}, performance "
                           "reporting: {2}, limit user tracking: {3}",
            switches.isEnabled, switches.sendsDeviceStatistics, switches.reportsPerformance,
            switches.limitsUserTracking));
    } catch (const std::exception& failure) {
        Debugger::Error(std::string("Could not set the engine's analytics: ") + failure.what());
    }
}

// With no form to show, the turn is given up at once. Otherwise the subscription stays until
// OnGoogleGDPRCompleted removes it.
void GDPRManager::TryShowGDPRPopUp()
{
    if (!TryShowGoogleGDPR()) {
        Zuvadiri::Core()->GetEventsQueue()->Unsubscribe(
            VXCore::EventsQueue::Event::Of<&GDPRManager::TryShowGDPRPopUp>(this));
    }
}

bool GDPRManager::TryShowGoogleGDPR()
{
    const auto settings = CoreSettings();
    // Only settings that are present and switch the block off prevent the form; while the settings
    // are missing it is still requested.
    if (settings && !settings->userConsentForms.GDPR().enabled) {
        return false;
    }
    LogGDPR("Trying to show Google UMP popup CheckGoogleGDPR()");
    m_googleUmpManager->RequestConsentForm(
        Bind(this, &GDPRManager::OnGoogleGDPRCompleted), m_serverInterface);
    return true;
}

void GDPRManager::OnGoogleGDPRCompleted()
{
    Zuvadiri::Core()->GetEventsQueue()->Unsubscribe(
        VXCore::EventsQueue::Event::Of<&GDPRManager::TryShowGDPRPopUp>(this));
}

} // namespace VXGDPR
