#pragma once

#include "analytics/schemas/BaseSchema.h"
#include "engine/base/Ref.h"

#include <memory>
#include <mutex>

namespace VXCore {
class ServerInterface;
}

namespace VXAnalytics {

class BaseProvider;

/// The hub of analytics. It passes each event to every provider, at once or, for an open event,
/// when that is closed or the session is flushed. Open events are held by their type, one of each,
/// or under a key. A provider that fails is logged and holds up no other. Main thread only.
class AnalyticsManager : public Tracked {
public:
    static constexpr int NO_KEY = -1;

    void Initialize(
        std::vector<Ref<VXCore::ServerInterface>> serverInterfaces, Ref<BaseProvider> provider);
    /// Ignores a missing one.
    void RegisterProvider(Ref<BaseProvider> provider);

    void AddInstantEvent(BaseSchema& schema) { LogEvent(schema); }
    /// A second event of a type that is open is logged and dropped.
    void AddOpenEvent(std::shared_ptr<OpenSchema> schema);
    /// `NO_KEY` when it is refused.
    int AddOpenEventWithKey(std::shared_ptr<OpenSchema> schema);
    // These two take the event only while the settings ask for debug events.
    void AddOpenDebugEvent(std::shared_ptr<OpenSchema> schema);
    int AddOpenDebugEventWithKey(std::shared_ptr<OpenSchema> schema);

    template <class T>
    std::shared_ptr<T> GetOpenEvent() const
    {
        return std::dynamic_pointer_cast<T>(FindByType(FullTypeName<T>()));
    }

    template <class T>
    std::shared_ptr<T> GetOpenEventWithKey(int key) const
    {
        return std::dynamic_pointer_cast<T>(FindByKey(key));
    }

    /// Opens one if there is none, with the join id that the last of its kind had.
    std::shared_ptr<OpenSchema> GetOpenOrJoinEvent(const OpenSchemaType& type);
    template <class T>
    std::shared_ptr<T> GetOpenOrJoinEvent()
    {
        return std::dynamic_pointer_cast<T>(GetOpenOrJoinEvent(OpenSchemaType::Of<T>()));
    }

    /// The same under a key. An event of another type that has the key is logged and dropped.
    std::shared_ptr<OpenSchema> GetOpenOrJoinEventWithKey(int key, const OpenSchemaType& type);
    template <class T>
    std::shared_ptr<T> GetOpenOrJoinEventWithKey(int key)
    {
        return std::dynamic_pointer_cast<T>(
            GetOpenOrJoinEventWithKey(key, OpenSchemaType::Of<T>()));
    }

    void CloseOpenEvent(const OpenSchemaType& type) { CloseByType(type.name); }
    template <class T>
    void CloseOpenEvent()
    {
        CloseOpenEvent(OpenSchemaType::Of<T>());
    }

    /// Only an event of that type is closed.
    void CloseOpenEventWithKey(int key, const OpenSchemaType& type);
    template <class T>
    void CloseOpenEventWithKey(int key)
    {
        CloseOpenEventWithKey(key, OpenSchemaType::Of<T>());
    }

    /// Closes every open event, and has the providers send what they hold. A flush asked for on
    /// another thread, as from an outside service's callback, waits until the one under way is
    /// done; one asked for from inside a flush runs at once.
    void FlushSession();
    void AppSuspendHasBegun(bool suspend);
    void DoOnApplicationPause(bool paused);
    void DoOnApplicationQuit();

private:
    std::shared_ptr<OpenSchema> FindByType(std::string_view typeName) const;
    std::shared_ptr<OpenSchema> FindByKey(int key) const;
    /// The event under the key, if it is of that type.
    std::shared_ptr<OpenSchema> FindByKey(int key, const OpenSchemaType& type) const;
    void Join(std::shared_ptr<OpenSchema> schema);
    void JoinWithKey(int key, std::shared_ptr<OpenSchema> schema);
    void CloseByType(std::string_view typeName);
    void CloseByKey(int key, std::shared_ptr<OpenSchema> schema);
    void CloseAnyOpenEvents();

    void LogEvent(BaseSchema& schema);
    void TellProviders(const std::function<void(BaseProvider&)>& call);
    void TrySendPlayerInstallEvent();
    void OnSplashScreen(bool comingFromSplash);

    std::vector<Ref<BaseProvider>> m_providersList;
    std::vector<Ref<VXCore::ServerInterface>> m_serverInterfaces;
    /// By full type name.
    std::map<std::string, std::shared_ptr<OpenSchema>, std::less<>> m_openSchemas;
    std::map<int, std::shared_ptr<OpenSchema>> m_openKeySchemas;
    int m_openSchemaKeyIndex = 0;
    int m_appInstallKey = NO_KEY;
    std::recursive_mutex m_flushSessionLock;
};

} // namespace VXAnalytics
