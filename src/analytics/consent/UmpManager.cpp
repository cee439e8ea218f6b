/*
 * Runs the consent question as a chain of callbacks: the consent state is updated, a form is
 * loaded, and the form is shown if the status says an answer is required. A dismissed form yields
 * the answer, which is stored, passed to the servers and recorded before the completion callback
 * runs. The chain then goes back to its loading step, which can run that callback again.
 */
#include "analytics/consent/UmpManager.h"

#include "analytics/consent/StoredConsent.h"
#include "analytics/schemas/GameSchemas.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/logging/Debugger.h"
#include "core/seams/ServerInterface.h"
#include "core/threading/ActionsDispatcher.h"
#include "core/time/TimeUtils.h"
#include "engine/base/TextFormat.h"
#include "platform/phone/PreferenceStore.h"
#include "platform/services/ConsentService.h"

using VXCore::Zuvadiri;

namespace VXGDPR {
namespace {

void LogError(const platform::ConsentError& error)
{
    Debugger::Error(
        FormatText("Google GDPR :: Code: {0} - Message: {1}", error.code, error.message));
}

// The event is opened and closed in one go, with the close type set in between because it carries
// the answer. Without analytics the answer goes unrecorded here.
void RecordAnswer(bool agreed)
{
    const Ref<VXCore::AnalyticsAccess> analytics = Zuvadiri::Analytics();
    if (!analytics) {
        return;
    }
    auto schema =
        std::make_shared<VXAnalytics::PlayerPopupSchema>(std::string(UmpManager::POPUP_TYPE));
    const int key = analytics->AddEventWithKey(schema);
    schema->SetCloseType(agreed ? "Agree" : "No Thanks");
    analytics->CloseEventWithKey<VXAnalytics::PlayerPopupSchema>(key);
}

} // namespace

void UmpManager::RequestConsentForm(
    Callback callback, std::vector<Ref<VXCore::ServerInterface>> serverInterface)
{
    // Both are kept as members because the steps that use them run later, from service callbacks.
    m_callback = std::move(callback);
    m_serverInterface = std::move(serverInterface);
    platform::Get().Consent().Update(false, Bind(this, &UmpManager::OnConsentInfoUpdated));
}

void UmpManager::OnConsentInfoUpdated(const std::optional<platform::ConsentError>& error)
{
    if (error) {
        LogError(*error);
        Complete();
    } else if (platform::Get().Consent().IsFormAvailable()) {
        LoadConsentForm();
    } else {
        Complete();
    }
}

void UmpManager::LoadConsentForm()
{
    platform::Get().Consent().LoadForm(Bind(this, &UmpManager::OnLoadConsentForm));
}

void UmpManager::OnLoadConsentForm(const std::optional<platform::ConsentError>& error)
{
    if (error) {
        LogError(*error);
        Complete();
        return;
    }
    // Stays set from here on, which is what lets a later ShowConsentForm through.
    m_consentForm = true;
    if (platform::Get().Consent().GetStatus() == platform::ConsentStatus::REQUIRED) {
        // Counts as answered from now on, so that a player who quits at the form is not tracked.
        Vexmoor::SetBool(AGREED_KEY, false, CONSENT_ID);
        ShowConsentForm();
    } else {
        Complete();
    }
}

void UmpManager::ShowConsentForm()
{
    if (!m_consentForm) {
        Debugger::Error("Google GDPR :: Consent Form is null, we will not be showing a form");
        return;
    }
    platform::Get().Consent().ShowForm(
        Bind(this, [this](const std::optional<platform::ConsentError>& error) {
            // The error is captured by value, as the reference may be gone by the time the main
            // thread runs this.
            VXCore::ActionsDispatcher::RunOnMainThread(
                Bind(this, [this, error] { OnFormDismissed(error); }));
        }));
}

void UmpManager::OnFormDismissed(const std::optional<platform::ConsentError>& error)
{
    Debugger::Log("OnFormDismissed()", SharedSystems::GDPR);
    // Nothing is written on an error, so the answer stored earlier stands, such as the no put down
    // before the form was shown.
    if (error) {
        LogError(*error);
        Complete();
        return;
    }
    const bool agreed = IsAgreed(GetConsentResult());
    // Read once, so that the stored record and the servers hold the same time.
    const int64_t now = VXCore::TimeUtils::GetEpochTimeMills();
    Vexmoor::SetBool(AGREED_KEY, agreed, CONSENT_ID);
    Vexmoor::SetLong(TIME_AGREED_KEY, now, CONSENT_ID);
    Vexmoor::Save();
    for (const Ref<VXCore::ServerInterface>& server : m_serverInterface) {
        if (server) {
            server->UpdateGDPRConsentRecord(CONSENT_ID, agreed, now);
        }
    }
    RecordAnswer(agreed);
    Complete();
    // A fresh form for the ad-preferences button.
    LoadConsentForm();
}

std::string UmpManager::GetConsentResult() const
{
    return platform::Get().Preferences().GetString(platform::ConsentService::PURPOSE_CONSENTS_KEY);
}

bool UmpManager::IsConsentFormAvailable() const
{
    return platform::Get().Consent().IsFormAvailable();
}

// "01" gives yes and "00" gives no. Text shorter than two characters, the empty one included,
// counts as no.
bool UmpManager::IsAgreed(std::string_view purposeConsents)
{
    return purposeConsents.size() >= 2 && purposeConsents.find('1') != std::string_view::npos;
}

void UmpManager::Complete() const
{
    if (m_callback) {
        m_callback();
    }
}

} // namespace VXGDPR
