/*
 * Fills the events about the app itself: install, session, refused values, attribution start and
 * push permission. The constructors gather their own facts from the device, the statistics or a
 * refusal. Country and AppsFlyer id have separate update methods, so they can be added to the open
 * install event later.
 */
#include "analytics/schemas/AppSchemas.h"

#include "core/device/LowEndDeviceTests.h"
#include "core/facade/CoreAccess.h"
#include "core/stats/UseStatsManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Maths.h"
#include "engine/scene/Engine.h"
#include "platform/phone/DeviceFacts.h"
#include "platform/services/AttributionService.h"

namespace VXAnalytics {

using namespace VXCore;

namespace {

constexpr float LARGEST_PHONE_INCHES = 6.75f;
constexpr size_t LONGEST_QUOTED_VALUE = 256;

/// The first `count` characters of a UTF-8 text, never ending within one.
std::string FirstCharacters(std::string text, size_t count)
{
    // UTF-8 bytes of the form 10xxxxxx continue a character.
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    size_t end = 0;
    for (size_t characters = 0; end < text.size() && characters < count; ++characters) {
        // Takes one byte, then its continuation bytes, so each round moves on even in malformed
        // text. For "aéb" and a count of 2, end goes from 1 to 3, which keeps "aé" whole.
        do {
            ++end;
        } while (end < text.size() && isContinuation(text[end]));
    }
    text.resize(end);
    return text;
}

} // namespace

AppInstallSchema::AppInstallSchema() : OpenSchema("app_install")
{
    const platform::DeviceDescription& device = platform::Get().Device().Describe();
    const float dpi = platform::Get().Device().GetDpi();
    const Vec2i screen = Engine::Get().GetScreenSize();
    // The diagonal in pixels over the density: 1080 by 2400 at 400 dpi is about 2632 / 400, or
    // 6.58 inches, which counts as MOBILE.
    const float inches = Maths::Divide(glm::length(Vec2(screen)), dpi);

    SetDictValue<Key::InstallMode>(device.installMode);
    SetDictValue<Key::InstallName>(device.installerName);
    SetDictValue<Key::GameDeviceModel>(device.model);
    SetDictValue<Key::GameDeviceOS>(device.operatingSystem);
    SetDictValue<Key::GameDeviceScreenDPI>(Maths::Saturate<int>(dpi));
    SetDictValue<Key::GameDeviceScreenHeight>(screen.y);
    SetDictValue<Key::GameDeviceScreenWidth>(screen.x);
    SetDictValue<Key::GameDeviceSystemMemory>(Maths::Saturate<int>(device.memoryMegabytes));
    SetDictValue<Key::GameDeviceProcessorType>(device.processor);
    SetDictValue<Key::GameDeviceScreenSize>(inches);
    // Exactly 6.75 inches is still MOBILE.
    SetDictValue<Key::GameDeviceType>(inches > LARGEST_PHONE_INCHES ? "TABLET" : "MOBILE");
}

void AppInstallSchema::UpdateCountryCode()
{
    SetDictValueIfSet<Key::GameDeviceCountry>(Zuvadiri::Core()->DeviceGetRegion());
}

void AppInstallSchema::UpdateAppsFlyerID()
{
    SetDictValueIfSet<Key::GameAppsFlyerID>(platform::Get().Attribution().GetUserId());
}

SessionSchema::SessionSchema(State state) : ClosedSchema("app_session")
{
    SetDictValue<Key::AppActionContext>(EnumName(state));
    const Ref<UseStatsManager> stats = Zuvadiri::Core()->GetUseStats();
    // Durations are known only at the end. In other states the device measurements are added, and
    // only if the settings ask for them.
    if (state == State::ENDED) {
        SetDictValue<Key::AppPlayTime>(stats->GetSessionGameplayDuration());
        SetDictValue<Key::AppAdTime>(stats->GetSessionAdWatchedDuration());
    } else if (LowEndDeviceTest::IsAskedForBySettings()) {
        SetDictValue<Key::GameDeviceNetworkBandwidth>(stats->GetDownloadSpeed());
        SetDictValue<Key::GameDeviceAvailableDiskSpace>(stats->GetAvailableDiskSpaceInMB());
        SetDictValue<Key::GameDeviceAvailableRAM>(stats->GetAvailableRAMSpaceInMB());
    }
}

EventInfoErrorSchema::EventInfoErrorSchema(const Refusal& refusal)
    : ClosedSchema("event_info_error")
{
    // Switched off before the first value is set, as this event itself carries a value that was
    // refused.
    m_validateEvents = false;
    SetDictValue<Key::VeryLongString>(refusal.rawJson);
    SetDictValue<Key::AppActionContext>(refusal.key);
    SetDictValue<Key::AppActionType>(refusal.expectedType);
    // The limit counts characters and not bytes, so 256 characters may take up to 1024 bytes. The
    // raw JSON above is passed on uncut.
    SetDictValue<Key::AppActionBody>(
        FirstCharacters(refusal.value.ToString(), LONGEST_QUOTED_VALUE));
    SetDictValue<Key::EventJointID>(refusal.eventJoinID);
    SetDictValue<Key::AppActionID>(refusal.eventName);
}

AppsFlyerStartCalledSchema::AppsFlyerStartCalledSchema()
    : ClosedSchema("game_appsflyer_start_called")
{
    SetDictValue<Key::GameBootCount>(Zuvadiri::Core()->GetUseStats()->GetNumberOfBoots());
}

PushNotificationStatusSchema::PushNotificationStatusSchema(PushNotificationAcceptance acceptance)
    : ClosedSchema("game_push_notifications")
{
    // Sent in lower case, unlike the session state, which keeps the spelling of its enumerator.
    SetDictValue<Key::AppActionContext>(Strings::ToLower(EnumName(acceptance)));
}

} // namespace VXAnalytics
