/*
 * Handles the two answers that may come late, the advertising id and the country. Those who ask
 * for the id too early wait in a list, which `SetAdvertisingInfo` empties. The country is taken
 * from the saves or else requested from the server; a usable answer is announced and saved, so
 * that later starts need no request.
 */
#include "core/device/DeviceSettings.h"

#include "core/events/CoreEvents.h"
#include "core/facade/CoreAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/logging/Debugger.h"
#include "core/requests/CoreRequest.h"
#include "platform/services/ServiceSettings.h"

namespace VXCore {

namespace {

constexpr std::string_view COUNTRY_CODE_KEY = "COUNTRY_CODE";

constexpr std::pair<SystemLanguage, std::string_view> LANGUAGE_CODES[] = {
    { SystemLanguage::ARABIC, "ar" },
    { SystemLanguage::CHINESE_SIMPLIFIED, "zh_Hans" },
    { SystemLanguage::CHINESE_TRADITIONAL, "zh_Hant" },
    { SystemLanguage::DANISH, "da" },
    { SystemLanguage::DUTCH, "nl" },
    { SystemLanguage::FRENCH, "fr" },
    { SystemLanguage::GERMAN, "de" },
    { SystemLanguage::ITALIAN, "it" },
    { SystemLanguage::JAPANESE, "ja" },
    { SystemLanguage::KOREAN, "ko" },
    { SystemLanguage::POLISH, "pl" },
    { SystemLanguage::PORTUGUESE, "pt_BR" },
    { SystemLanguage::RUSSIAN, "ru" },
    { SystemLanguage::SPANISH, "es" },
    { SystemLanguage::SWEDISH, "sv" },
    { SystemLanguage::TURKISH, "tr" },
};

} // namespace

bool DeviceSettings::RunAdvertisingIdPlugin(AdvertisingIdCallback callback)
{
    // An empty id means unknown. Should `SetAdvertisingInfo` bring an empty one, the callbacks
    // waiting then are answered, but later ones queue up again.
    if (m_advertisingId.empty()) {
        m_advertisingIdCallbacks.push_back(std::move(callback));
        return false;
    }
    CallIfSet(callback, m_advertisingId, m_isTrackingAllowed);
    return true;
}

void DeviceSettings::SetAdvertisingInfo(const std::string& id, bool isTrackingAllowed)
{
    m_advertisingId = id;
    m_isTrackingAllowed = isTrackingAllowed;
    // The list is swapped for an empty one before the loop, so a callback that asks again cannot
    // change the vector being walked, and each waiting entry is called once. The members are set
    // first so that such a call sees the new values.
    for (const AdvertisingIdCallback& callback : std::exchange(m_advertisingIdCallbacks, {})) {
        CallIfSet(callback, id, isTrackingAllowed);
    }
}

void DeviceSettings::SendLocationRequest()
{
    m_countryCode = Zuvadiri::Core()->GetString(COUNTRY_CODE_KEY, "");
    // A saved country ends the matter here: no request goes out and `OnCountryCodeReceived` is not
    // sent.
    if (!m_countryCode.empty()) {
        return;
    }
    Zuvadiri::Core()->AddNewCoreServerRequest({
        .uri = platform::Get().Services().GetServerUrl("get_country"),
        .password = RequestPassword::COUNTRY,
        .successCallback = Bind(this, &DeviceSettings::LocationRequestSuccess),
        .errorCallback = Bind(this, &DeviceSettings::LocationRequestError),
        .shouldCacheRequests = true,
    });
}

void DeviceSettings::LocationRequestSuccess(const std::string& response)
{
    const JsonValue answer = JsonSerializer::JsonDecode(response);
    const auto* table = answer.As<Hashtable>();
    // An answer that is no table, or whose country is no text, leaves this null and so ends in the
    // error branch below, with nothing saved.
    const auto* country = table ? table->Get("country").As<std::string>() : nullptr;
    m_countryCode = country ? *country : "";

    const std::string line = "LocationRequestSuccess() countryCode: " + m_countryCode;
    Debugger::Log(line, SharedSystems::CORE);
    if (m_countryCode.empty()) {
        // Asked again at the next start, as after a failed request.
        LocationRequestError("the answer holds no country");
    } else {
        // `m_countryCode` is already set here, so a listener that calls `GetMobileNetworkRegion`
        // gets the new code.
        CoreEvents::SendOnCountryCodeReceived(m_countryCode);
        Zuvadiri::Core()->SetString(COUNTRY_CODE_KEY, m_countryCode);
    }
    Debugger::Log(line, SharedSystems::CORE);
}

void DeviceSettings::LocationRequestError(const std::string& error) const
{
    Debugger::Log("LocationRequestError() - " + error, SharedSystems::CORE);
}

std::string DeviceSettings::GetLanguageCodeFromSystemLanguage(SystemLanguage language)
{
    // Languages without an entry fall through to British English: `ENGLISH` and `UNKNOWN`, but
    // also plain `CHINESE`, since only its two scripts are listed.
    for (const auto& [known, code] : LANGUAGE_CODES) {
        if (known == language) {
            return std::string(code);
        }
    }
    return "en_GB";
}

} // namespace VXCore
