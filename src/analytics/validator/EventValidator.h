#pragma once

#include "analytics/schemas/BaseSchema.h"
#include "engine/base/Ref.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Json;

namespace VXAnalytics {

/// One column of the analytics warehouse: the key of a parameter, the type word of its values
/// ("varchar", "integer", "bigint", "timestamp", "float", "double", "numeric" or "boolean") and a
/// size limit, in characters for "varchar" and in significant digits for "numeric" (0: none).
struct ParameterDefinition {
    std::string field;
    std::string dataType;
    int length = 0;
};

/// The columns, as the game server publishes them and as the build ships them: a JSON object whose
/// member "parameters" lists objects with "field", "dataType" and "length".
class ParameterDefinitions {
public:
    explicit ParameterDefinitions(std::vector<ParameterDefinition> parameters = {})
        : m_parameters(std::move(parameters))
    {
    }

    /// None for JSON that is not such an object, or whose list is missing. Throws `JsonError` for
    /// text that is not JSON.
    static std::optional<ParameterDefinitions> Parse(std::string_view json);
    static std::optional<ParameterDefinitions> FromJson(const Json& reply);

    const std::vector<ParameterDefinition>& GetParameters() const { return m_parameters; }
    /// A key that is listed twice is logged, and its first row holds.
    const ParameterDefinition* TryGetParameterDefinition(std::string_view key) const;

private:
    std::vector<ParameterDefinition> m_parameters;
    /// Built on the first look-up.
    mutable std::optional<std::map<std::string, size_t, std::less<>>> m_parameterDictionary;
};

/// The copy of the columns that ships with the build, the text resource
/// "Configs/EventValidatorCache".
struct EventValidatorCache {
    static constexpr std::string_view PATH = "Configs/EventValidatorCache";

    /// None, logged, when the resource is missing or broken.
    static std::optional<ParameterDefinitions> LoadCache();
};

/// Asks the game's server for the columns, through the web-request queue, whose cache keeps the
/// request until it is answered.
class AnalyticsEventValidatorRequestHandler {
public:
    static constexpr std::string_view ENDPOINT = "get_analytics_parameter";

    using TextCallback = std::function<void(const std::string&)>;

    /// The answer's text, or the error's, comes on the main thread.
    void SendRequest(TextCallback onSuccess, TextCallback onError) const;
};

/// Keeps out of every event the values that would not fit their column, and reports each one as an
/// "event_info_error" event of its own. It starts from the shipped columns and takes the server's
/// when they come. Until it has columns, every value passes. Main thread only.
class EventValidator : public Tracked, public IEventValidator {
public:
    /// Loads the shipped columns and asks the server for its own.
    void Initialize();
    bool IsInitialized() const { return m_isInitialized; }

    bool IsValidEvent(
        std::string_view key, const BaseSchema& schema, const std::string& eventJoinID) override;
    /// Forgets the columns.
    void Cleanup() override;

    const std::optional<ParameterDefinitions>& GetParameterDefinitions() const
    {
        return m_parameterDefinitions;
    }
    static std::optional<ParameterDefinitions> GetBakedParameterDefinitions()
    {
        return EventValidatorCache::LoadCache();
    }

    /// Whether a value fits a column.
    static bool Fits(const ParameterDefinition& definition, const VXCore::JsonValue& value);

    // The server's answers.
    void OnEventSuccess(const std::string& reply);
    void OnEventError(const std::string& error);

private:
    void LoadParameterDefinitions();
    void Use(ParameterDefinitions definitions);
    static void ReportValidationError(const ParameterDefinition& definition,
        const VXCore::JsonValue& value, const std::string& eventJoinID, const BaseSchema& schema,
        const std::string& rawJson);

    std::optional<ParameterDefinitions> m_parameterDefinitions;
    AnalyticsEventValidatorRequestHandler m_requestHandler;
    bool m_isInitialized = false;
};

} // namespace VXAnalytics
