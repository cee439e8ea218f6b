#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Event.h"

#include <functional>
#include <string>
#include <vector>

/// The base of the records that `HTTPRequester` fetches.
struct ServerData {
    virtual ~ServerData() = default;
};

/// What the project's set-up tools fetch. Its sections belong to those tools, and pass through
/// as they come.
struct ProjectStarterData : ServerData {
    std::vector<Json> projectConfigSettings;
    Json desktopToolSettings;
    Json editorToolSettings;

    FIELDS(projectConfigSettings, desktopToolSettings, editorToolSettings);
};

/// Fetches one record at a time for the project's tools, by a POST with no body.
class HTTPRequester {
public:
    static inline Event<const ServerData&> OnResponse;
    static inline Event<const std::string& /*error*/> OnError;

    /// Does nothing while an earlier request is under way.
    template <std::derived_from<ServerData> Record>
    static void GetData(std::string url)
    {
        HTTPRequest(
            std::move(url), [](const Json& json) { OnResponse.Send(ParseData<Record>(json)); });
    }

    template <std::derived_from<ServerData> Record>
    static Record ParseData(const Json& json)
    {
        Record record;
        OverlayFields(record, json);
        return record;
    }

private:
    static void HTTPRequest(std::string url, std::function<void(const Json&)> deliver);

    static inline bool s_isBusy = false;
};
