/*
 * Turns the location partner on from the settings event: the constructor subscribes, the handler
 * weighs the device's region against the settings, and only a match creates and starts the native
 * wrapper.
 */
#include "analytics/location/HuqManager.h"

#include "analytics/location/VXHuqNativeWrapper.h"
#include "core/facade/CoreAccess.h"
#include "core/facade/GameSettingsAccess.h"
#include "core/lists/ListExtensions.h"
#include "core/logging/Debugger.h"
#include "engine/base/Strings.h"
#include "settings/adapters/GameSettings.h"
#include "settings/remote/GameSettingsEvents.h"

namespace VXCore::Huq {

HuqManager::HuqManager()
{
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Subscribe(
        this, &HuqManager::HandleGameSettingsUpdated);
}

HuqManager::~HuqManager() = default;

void HuqManager::HandleGameSettingsUpdated()
{
    // Leaving the event first keeps this to one run, even when a check below returns early.
    VXGameSettings::GameSettingsEvents::GameSettingsUpdated.Unsubscribe(
        this, &HuqManager::HandleGameSettingsUpdated);

    const Ref<GameSettingsAccess> access = Zuvadiri::GameSettings();
    const auto settings = access ? access->GetCoreSettings() : nullptr;
    const Ref<CoreAccess> core = Zuvadiri::Core();
    const std::string region = core ? core->DeviceGetRegion() : std::string();
    // Without settings, a country list or a region there is no basis for consent to start, so
    // nothing is made.
    if (!settings || settings->huq.huqCountries.empty() || region.empty()) {
        return;
    }
    // Only the region is upper-cased: "gb" is looked up as "GB", while the list's entries are used
    // as they stand.
    if (ListExtensions::Contains(settings->huq.huqCountries, Strings::ToUpper(region))
        && settings->huq.enabled) {
        InitializeHuqSystem();
    }
}

void HuqManager::InitializeHuqSystem()
{
    Debugger::Log("HUQ is now Initialised");
    m_huqWrapper = std::make_unique<Native::Huq::VXHuqNativeWrapper>();
    m_huqWrapper->Initialize();
}

} // namespace VXCore::Huq
