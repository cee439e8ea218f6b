/*
 * Answers the core area's calls by passing them to the manager that handles them, such as the
 * server, device settings, UI, input, network or saves. The managers come together in one
 * CoreServices struct, and the methods check for the one they use, so a partly filled struct still
 * works. The two calls on the web-request queue are the exception and need their handler. The
 * saved-value methods also reorder their arguments, since the store takes the sub key before the
 * value or default.
 */
#include "core/facade/CoreAccess.h"

#include "core/device/DeviceSettingsManager.h"
#include "core/input/VXInputController.h"
#include "core/network/NetworkSettingsManager.h"
#include "core/requests/CoreRequestsHandler.h"
#include "core/seams/ServerInterface.h"
#include "core/stats/UseStatsManager.h"
#include "core/ui/CoreUI.h"
#include "engine/base/Strings.h"

namespace VXCore {

void Zuvadiri::InitialiseCoreZuvadiri(const CoreServices& services)
{
    // CoreAccess keeps its own copy of the struct, so a manager put into the caller's struct later
    // isn't seen here.
    Fill(Instance().m_coreAccess, services);
}

std::string CoreAccess::GetInstallID() const
{
    return GetUseStats() ? GetUseStats()->GetInstallId() : "";
}

std::string CoreAccess::GetPlayerID() const
{
    return m_services.server ? m_services.server->GetPlayerID() : "";
}

std::string CoreAccess::GetGameSegmentId() const
{
    return m_services.server ? m_services.server->GetGameSegmentId() : "";
}

bool CoreAccess::HasPlayer() const
{
    return m_services.server && m_services.server->HasPlayer();
}

void CoreAccess::AddNewCoreServerRequest(CoreRequest request)
{
    // There is no fallback: coreRequestsHandler must be set before this is called, and the same
    // goes for FlushServerQueueAndCache.
    m_services.coreRequestsHandler->AddNewCoreRequest(std::move(request));
}

void CoreAccess::FlushServerQueueAndCache()
{
    m_services.coreRequestsHandler->FlushQueueAndCache();
}

std::string CoreAccess::BeautifyJSONSubstring(std::string_view jsonData) const
{
    // Static, so it needs no handler, unlike the two methods above.
    return CoreRequestsHandler::BeautifyJsonSubstring(jsonData);
}

std::string CoreAccess::DeviceGetLanguageCode() const
{
    const Ref<DeviceSettingsManager> device = m_services.deviceSettingsManager;
    return device ? device->Settings().GetLanguageCode() : "";
}

std::string CoreAccess::DeviceGetRegion() const
{
    const Ref<DeviceSettingsManager> device = m_services.deviceSettingsManager;
    // A region such as "gb" comes out as "GB", so callers should compare with upper-case codes.
    return device ? Strings::ToUpper(device->Settings().GetMobileNetworkRegion()) : "";
}

bool CoreAccess::IsIDFAHardPopUpAvailable() const
{
    // Whether a prompt is available comes from the device settings, while showing it and reading
    // the answer go through idfaManager. One can be there without the other, so a true here
    // doesn't promise that a prompt will appear.
    const Ref<DeviceSettingsManager> device = m_services.deviceSettingsManager;
    return device && device->Settings().IsHardIDFAAvailable();
}

bool CoreAccess::IsIDFASoftPopUpAvailable() const
{
    const Ref<DeviceSettingsManager> device = m_services.deviceSettingsManager;
    return device && device->Settings().IsSoftIDFAAvailable();
}

bool CoreAccess::IsIDFAAnswered() const
{
    return m_services.idfaManager && m_services.idfaManager->IsIDFAAnswered();
}

bool CoreAccess::IsIDFARejected() const
{
    // Also false while there is no manager, so false alone doesn't mean that permission was given.
    return m_services.idfaManager && m_services.idfaManager->IsIDFARejected();
}

void CoreAccess::TryShowIDFASoftPopUp(Callback callback)
{
    if (m_services.idfaManager) {
        m_services.idfaManager->TryShowSoftIDFAPopUp(std::move(callback));
    } else {
        // Runs before the method returns, so a flow that continues in the callback goes on even
        // with no prompt to show.
        CallIfSet(callback);
    }
}

void CoreAccess::TryShowIDFAHardPopUp(Callback callback)
{
    if (m_services.idfaManager) {
        m_services.idfaManager->TryShowHardIDFAPopUp(std::move(callback));
    } else {
        CallIfSet(callback);
    }
}

void CoreAccess::ShowPopUpInfo(Callback closedCallback, std::string_view overrideBodyText)
{
    // With no UI the callback isn't run, unlike in the tracking prompts above.
    if (m_services.coreUI) {
        m_services.coreUI->ShowInfoPopUp(std::move(closedCallback), overrideBodyText);
    }
}

void CoreAccess::ShowForceUpgradePopup()
{
    if (m_services.coreUI) {
        m_services.coreUI->ShowForceUpgradePopup();
    }
}

void CoreAccess::SetGameplayCanvas(Ref<Canvas> canvas)
{
    if (m_services.coreUI) {
        m_services.coreUI->SetGameplayCanvas(canvas);
    }
}

Ref<Canvas> CoreAccess::GetCoreCanvas() const
{
    return m_services.coreUI ? m_services.coreUI->GetCoreCanvas() : nullptr;
}

Ref<Canvas> CoreAccess::GetGameplayCanvas() const
{
    return m_services.coreUI ? m_services.coreUI->GetGameplayCanvas() : nullptr;
}

bool CoreAccess::GetMouseButtonDown(int fingerIndex) const
{
    return m_services.inputController
        && m_services.inputController->GetMouseButtonDown(fingerIndex);
}

bool CoreAccess::GetMouseButtonUp(int fingerIndex) const
{
    return m_services.inputController && m_services.inputController->GetMouseButtonUp(fingerIndex);
}

bool CoreAccess::GetMouseButton(int fingerIndex) const
{
    return m_services.inputController && m_services.inputController->GetMouseButton(fingerIndex);
}

bool CoreAccess::CheckForConnectionToPlay(Callback closedCallback) const
{
    const Ref<NetworkSettingsManager> network = m_services.networkSettingsManager;
    // A missing network manager counts as able to play, so the test is `!network ||` where
    // IsAirplaneMode uses `network &&`. closedCallback is then left uncalled.
    return !network || network->CheckCanPlay(std::move(closedCallback));
}

bool CoreAccess::IsAirplaneMode() const
{
    const Ref<NetworkSettingsManager> network = m_services.networkSettingsManager;
    return network && network->IsInAirplaneMode();
}

int CoreAccess::GetInt(std::string_view bucketKey, int defaultValue, std::string_view subKey) const
{
    // The store wants the sub key before the default: GetInt("coins", 5, "week") asks it for
    // "coins", "week", 5.
    return Saves() ? Saves()->GetInt(bucketKey, subKey, defaultValue) : defaultValue;
}

int64_t CoreAccess::GetLong(
    std::string_view bucketKey, int64_t defaultValue, std::string_view subKey) const
{
    return Saves() ? Saves()->GetLong(bucketKey, subKey, defaultValue) : defaultValue;
}

bool CoreAccess::GetBool(
    std::string_view bucketKey, bool defaultValue, std::string_view subKey) const
{
    return Saves() ? Saves()->GetBool(bucketKey, subKey, defaultValue) : defaultValue;
}

float CoreAccess::GetFloat(
    std::string_view bucketKey, float defaultValue, std::string_view subKey) const
{
    return Saves() ? Saves()->GetFloat(bucketKey, subKey, defaultValue) : defaultValue;
}

std::string CoreAccess::GetString(
    std::string_view bucketKey, std::string_view defaultValue, std::string_view subKey) const
{
    // Sub key and default are both string views, so swapping them would compile and quietly read
    // the wrong entry. The explicit std::string is needed because a string view doesn't convert to
    // one by itself.
    return Saves() ? Saves()->GetString(bucketKey, subKey, defaultValue)
                   : std::string(defaultValue);
}

void CoreAccess::SetInt(std::string_view bucketKey, int value, std::string_view subKey)
{
    if (Saves()) {
        Saves()->SetInt(bucketKey, subKey, value);
    }
}

void CoreAccess::SetLong(std::string_view bucketKey, int64_t value, std::string_view subKey)
{
    if (Saves()) {
        Saves()->SetLong(bucketKey, subKey, value);
    }
}

void CoreAccess::SetBool(std::string_view bucketKey, bool value, std::string_view subKey)
{
    if (Saves()) {
        Saves()->SetBool(bucketKey, subKey, value);
    }
}

void CoreAccess::SetFloat(std::string_view bucketKey, float value, std::string_view subKey)
{
    if (Saves()) {
        Saves()->SetFloat(bucketKey, subKey, value);
    }
}

void CoreAccess::SetString(
    std::string_view bucketKey, std::string_view value, std::string_view subKey)
{
    if (Saves()) {
        // As in GetString, a swap here would compile, and would store the sub key as the value.
        Saves()->SetString(bucketKey, subKey, value);
    }
}

void CoreAccess::DeleteKey(std::string_view bucketKey, std::string_view subKey)
{
    if (Saves()) {
        Saves()->DeleteKey(bucketKey, subKey);
    }
}

void CoreAccess::DeleteKeyAndSubkeys(std::string_view bucketKey)
{
    if (Saves()) {
        Saves()->DeleteKeyAndSubkeys(bucketKey);
    }
}

void CoreAccess::TransferBucketKeyAndSubkeys(std::string_view oldKey, std::string_view newKey)
{
    if (Saves()) {
        Saves()->TransferBucketKeyAndSubkeys(oldKey, newKey);
    }
}

void CoreAccess::SaveBucketData()
{
    // None of the setters above asks the store to save, so this is a separate step for the caller.
    if (Saves()) {
        Saves()->Save();
    }
}

bool CoreAccess::BucketKeyExists(std::string_view key) const
{
    return Saves() && Saves()->KeyExists(key);
}

} // namespace VXCore
