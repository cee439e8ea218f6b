#pragma once

#include <memory>
#include <string>

namespace VXAnalytics {
class GenericEvent;
}

/// One of the game's named events, which is open from its construction until `Close`.
class AnalyticsObjectBase {
public:
    explicit AnalyticsObjectBase(std::string eventName);

    void AddBoolParam(int index, bool value) const;
    void AddIntParam(int index, int value) const;
    void AddStringParam(int index, const std::string& value) const;
    /// Sends it.
    void Close() const;

protected:
    std::shared_ptr<VXAnalytics::GenericEvent> GetGenericEvent() const;

private:
    std::string m_eventName;
    int m_key = 0;
};
