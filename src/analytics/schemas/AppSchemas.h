#pragma once

#include "analytics/schemas/Record.h"

// The events of the app's own life: install, sessions, settings, attribution and notifications.

namespace VXAnalytics {

/// Describes the device.
class AppInstallSchema : public OpenSchema {
public:
    AppInstallSchema();

    // These two are known only some time after start-up.
    void UpdateCountryCode();
    void UpdateAppsFlyerID();
};

class SessionSchema : public ClosedSchema {
public:
    enum class State { STARTED, ENDED };

    explicit SessionSchema(State state);
};

using GameLoadedSchema = Record<"game_loaded", Key::GameBootCount, Key::GameSettingsReceived>;
/// The duration is in milliseconds.
using GameSettingsReceivedSchema =
    Record<"game_settings_received", Key::GameSettingsDuration, Key::GameBootCount>;
using IDFAAnsweredSchema = Record<"idfa_answered", Key::AppActionAccepted, Key::AppActionContext>;
using MLOptimiseSchema = Record<"ml_optimise", Key::GameMLName, Key::GameMLValue,
    Key::GameMLQuestion, Key::GameMLTreatmentGroup>;
using SurveyShowedSchema = Record<"survey_shown">;
using EventValidationTestSchema = Record<"event_validation_test",
    Key::GenericParameter0<std::string>, Key::GenericParameter0<float>>;

/// Reports a value that the validator refused. Its own values are not judged.
class EventInfoErrorSchema : public ClosedSchema {
public:
    struct Refusal {
        std::string eventName;
        std::string eventJoinID;
        /// The refused event's raw data.
        std::string rawJson;
        std::string key;
        /// As in "varchar(64)".
        std::string expectedType;
        VXCore::JsonValue value;
    };

    explicit EventInfoErrorSchema(const Refusal& refusal);
};

class AppsFlyerStartCalledSchema : public ClosedSchema {
public:
    AppsFlyerStartCalledSchema();
};

template <Literal Name>
class ConversionSchema : public Record<Name, Key::AppAttributionType> {
public:
    explicit ConversionSchema(const OptionalText& item)
        : Record<Name, Key::AppAttributionType>(item)
    {
    }

    void SetDescription(const OptionalText& text)
    {
        this->template SetDictValue<Key::AppAttributionContext>(text);
    }
    void SetValue(int value) { this->template SetDictValue<Key::AppAttributionValue>(value); }
    void SetCummulativeValue(std::optional<float> value)
    {
        this->template SetDictValueIfSet<Key::AppAttributionCummulative>(value);
    }
};

using AppsFlyerConversionSchema = ConversionSchema<"appsflyer_conversion">;
using TenjinConversionSchema = ConversionSchema<"tenjin_conversion">;

class PushNotificationStatusSchema : public ClosedSchema {
public:
    enum class PushNotificationAcceptance { ACCEPTED, REJECTED, TURNED_OFF, TURNED_ON };

    explicit PushNotificationStatusSchema(PushNotificationAcceptance acceptance);
};

// In these three the body is the notification's title, and the context its message id.
using PushNotificationScheduled = Record<"game_push_scheduled", Key::AppActionID,
    Key::AppActionBody, Key::AppActionDuration, Key::AppActionContext>;
using PushNotificationSession =
    Record<"game_push_session", Key::AppActionID, Key::AppActionBody, Key::AppActionContext>;
using PushNotificationPushVerified =
    Record<"game_push_verified", Key::AppActionID, Key::AppActionDuration, Key::AppActionBody,
        Key::AppActionContext, Key::AppActionVerified, Key::AppActionType>;

} // namespace VXAnalytics
