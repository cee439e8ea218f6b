#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Event.h"

#include <functional>
#include <string>
#include <vector>

/// The base of the records that `HTTPRequester` fetches.
struct ServerData {
    virtual ~ServerData() = default;

    /// A record of the given kind read from outside text: what does not fit is passed over.
    /// Throws `JsonError` when the text is no JSON.
    template <class Record>
    static Record CreateFromJSON(std::string_view jsonString)
    {
        static_assert(std::derived_from<Record, ServerData>);
        Record record;
        OverlayFields(record, Json::Parse(jsonString));
        return record;
    }
};

/// What the desktop set-up tool shows beside its fields.
struct DesktopToolSettings {
    Json toolTips;

    FIELDS(toolTips);
};

/// What the project's editor tools are set up with. The sections belong to those tools, and pass
/// through as they come.
struct EditorToolSettings {
    Json socialSdkWindow;
    Json keyStore;
    Json toolTips;

    FIELDS(socialSdkWindow, keyStore, toolTips);
};

/// What the project's set-up tools fetch.
struct ProjectStarterData : ServerData {
    std::vector<Json> projectConfigSettings;
    DesktopToolSettings desktopToolSettings;
    EditorToolSettings editorToolSettings;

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
        HTTPRequest(std::move(url),
            [](const std::string& body) { OnResponse.Send(ParseData<Record>(body)); });
    }

    /// Throws `JsonError` when the text is no JSON.
    template <std::derived_from<ServerData> Record>
    static Record ParseData(std::string_view json)
    {
        return ServerData::CreateFromJSON<Record>(json);
    }

private:
    static void HTTPRequest(std::string url, std::function<void(const std::string&)> deliver);

    static inline bool s_isBusy = false;
};
