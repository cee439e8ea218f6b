/*
 * Fills an event's two tables of values and decides what is sent. Construction stamps the common
 * values while the event still has no name. Every setter ends in SetValueByName, which records the
 * raw value first and keeps it for sending only if it passes validation. GetDataHastable adds the
 * name, the player and the submission time when the data is asked for. Open events also look up a
 * join id in a table that they share.
 */
#include "analytics/schemas/BaseSchema.h"

#include "analytics/schemas/AnalyticsSession.h"
#include "analytics/schemas/StageStatus.h"
#include "core/facade/AnalyticsAccess.h"
#include "core/facade/CoreAccess.h"
#include "core/logging/Debugger.h"
#include "core/project/EmbededVersion.h"
#include "core/security/Guid.h"
#include "core/security/VendorID.h"
#include "core/time/TimeUtils.h"

#include <cxxabi.h>

namespace VXAnalytics {

using namespace VXCore;

namespace {

constexpr const char* SDK_VERSION = "9.2.5";
constexpr const char* GAME_SHORT_NAME = "kestrove";

} // namespace

BaseSchema::BaseSchema(std::string_view eventName) : m_eventJoinID(Guid::NewGuid())
{
    SetDictValue<Key::EventInfoCreated>(TimeUtils::GetEpochTimeMills());
    SetDictValueIfSet<Key::EventInfoCreatedNTP>(TimeUtils::GetEpochTimeMillsNTP());
    SetDictValue<Key::EventInfoTimezoneOffset>(TimeUtils::GetUTCOffsetHours());
    SetDictValue<Key::AppSessionID>(AnalyticsSession::GetEngineSessionID());
    SetDictValue<Key::GameSessionID>(AnalyticsSession::GetGameSessionID());
    SetDictValue<Key::GameDeviceVersion>(std::string(EmbededVersion::Version));
    SetDictValue<Key::VexmoorSdkVersion>(SDK_VERSION);
    SetDictValue<Key::GameInfoID>(GAME_SHORT_NAME);
    SetPlayerID();
    SetDictValue<Key::AppInstallID>(Zuvadiri::Core()->GetInstallID());
    SetDictValue<Key::GameDevicePlatform>("android");
    SetDictValueIfSet<Key::GameSegmentID>(Zuvadiri::Core()->GetGameSegmentId());
    SetDictValue<Key::GameVendorID>(VendorID::Get());

    // Named last: a refusal is reported as an event only for a schema that has a name, and that
    // report would carry the same refused value.
    m_eventName = eventName;
}

// Uses the object's dynamic type, so a derived event gets its own name, but a call from this
// class's constructor would give the base's. The demangler allocates with malloc, hence std::free;
// if it fails, the mangled name is returned.
std::string BaseSchema::GetTypeName() const
{
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : mangled;
}

// More than a getter: each call writes the submission time into the event again.
Hashtable BaseSchema::GetDataHastable()
{
    ApplySpecialParams();
    return m_dataDict;
}

void BaseSchema::ApplySpecialParams()
{
    SetDictValue<Key::EventInfoType>(m_eventName);
    // Picks up a player who appeared or changed after construction.
    SetPlayerID();
    SetDictValue<Key::EventInfoSubmitted>(TimeUtils::GetEpochTimeMills());
}

void BaseSchema::SetValueByName(std::string_view key, const JsonValue& value)
{
    const std::string name(key);
    if (value.IsNull()) {
        // An earlier value under the same key stays in both tables.
        Debugger::Error("SetDictValue() null object was passed: " + m_eventName + " -> " + name);
        return;
    }
    // Must come before validation, because the validator reads the value from the raw data by its
    // key.
    m_dataDictRaw[name] = value;
    const Ref<AnalyticsAccess> analytics = Zuvadiri::Analytics();
    const Ref<IEventValidator> validator = analytics ? analytics->EventValidator() : nullptr;
    // A refusal does not remove an earlier accepted value: if 5 passed and 900 is then refused, 5
    // is sent while the raw table holds 900.
    if (!m_validateEvents || !validator || validator->IsValidEvent(key, *this, m_eventJoinID)) {
        m_dataDict[name] = value;
    }
}

void BaseSchema::SetStageStatus()
{
    const StageStatus status = StageStatus::Now();
    SetDictValue<Key::GameLevelValue>(status.lastActiveLevel);
    SetDictValue<Key::GameStageValue>(status.lastActiveStage);
    SetDictValue<Key::GameStageContext>(status.isStageActive ? "during" : "between");
}

void BaseSchema::SetCurrentLevelAndStage()
{
    const StageStatus status = StageStatus::Now();
    SetDictValue<Key::GameLevelValue>(status.currentLevel);
    SetDictValue<Key::GameStageValue>(status.currentStage);
}

void BaseSchema::SetPlayerID()
{
    if (Zuvadiri::Core()->HasPlayer()) {
        SetDictValue<Key::GamePlayerID>(Zuvadiri::Core()->GetPlayerID());
    }
}

void OpenSchema::SetAsNewInstance() const
{
    // Events look up the id only when their data is fetched, so one still open under this key will
    // take the new id too.
    s_jointKeys[GetUniqueKeyForJoin()] = Guid::NewGuid();
}

void OpenSchema::ApplySpecialParams()
{
    BaseSchema::ApplySpecialParams();
    const auto joint = s_jointKeys.find(GetUniqueKeyForJoin());
    if (RequiresJoinKey() && joint != s_jointKeys.end()) {
        SetDictValue<Key::EventJointID>(joint->second);
    }
}

} // namespace VXAnalytics
