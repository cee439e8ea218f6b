#pragma once

#include "core/facade/Zuvadiri.h"
#include "core/save/SaveDataManager.h"

class Canvas;

namespace VXCore {

class CoreRequestsHandler;
class CoreUI;
class DeviceSettingsManager;
class EventsQueue;
class NetworkSettingsManager;
class ServerInterface;
class UseStatsManager;
class VXInputController;
struct CoreRequest;

/// What the facade asks of the tracking-permission prompts.
class ITrackingPermissionManager {
public:
    virtual ~ITrackingPermissionManager() = default;

    virtual bool IsIDFAAnswered() const = 0;
    virtual bool IsIDFARejected() const = 0;
    /// The callback comes when the prompt is over, or at once when there is none to show.
    virtual void TryShowSoftIDFAPopUp(Callback callback) = 0;
    virtual void TryShowHardIDFAPopUp(Callback callback) = 0;
};

/// The managers behind the core area. Any may be missing.
struct CoreServices {
    Ref<CoreRequestsHandler> coreRequestsHandler;
    Ref<SaveDataManager> saveDataManager;
    Ref<EventsQueue> eventsQueue;
    Ref<UseStatsManager> useStatsManager;
    Ref<DeviceSettingsManager> deviceSettingsManager;
    Ref<CoreUI> coreUI;
    Ref<VXInputController> inputController;
    Ref<NetworkSettingsManager> networkSettingsManager;
    Ref<ITrackingPermissionManager> idfaManager;
    Ref<ServerInterface> server;
};

/// The core area of the facade. Where a manager is missing, reads answer their default and writes
/// do nothing.
class CoreAccess : public Tracked {
public:
    explicit CoreAccess(const CoreServices& services = {}) : m_services(services) { }

    Ref<EventsQueue> GetEventsQueue() const { return m_services.eventsQueue; }
    Ref<UseStatsManager> GetUseStats() const { return m_services.useStatsManager; }
    std::string GetInstallID() const;

    // The main server.
    std::string GetPlayerID() const;
    std::string GetGameSegmentId() const;
    bool HasPlayer() const;

    // Web requests: see `CoreRequestsHandler`, which these need.
    void AddNewCoreServerRequest(CoreRequest request);
    void FlushServerQueueAndCache();
    std::string BeautifyJSONSubstring(std::string_view jsonData) const;

    // The device: see `DeviceSettings`.
    std::string DeviceGetLanguageCode() const;
    /// In upper case; empty when unknown.
    std::string DeviceGetRegion() const;
    bool IsIDFAHardPopUpAvailable() const;
    bool IsIDFASoftPopUpAvailable() const;

    // Tracking permission. With no prompt to show, the callbacks come at once.
    bool IsIDFAAnswered() const;
    bool IsIDFARejected() const;
    void TryShowIDFASoftPopUp(Callback callback);
    void TryShowIDFAHardPopUp(Callback callback);

    // Canvases and core pop-ups: see `CoreUI`.
    void ShowPopUpInfo(Callback closedCallback, std::string_view overrideBodyText = {});
    void ShowForceUpgradePopup();
    Ref<Canvas> GetCoreCanvas() const;
    Ref<Canvas> GetGameplayCanvas() const;
    void SetGameplayCanvas(Ref<Canvas> canvas);

    // Touches: see `VXInputController`.
    bool GetMouseButtonDown(int fingerIndex) const;
    bool GetMouseButtonUp(int fingerIndex) const;
    bool GetMouseButton(int fingerIndex) const;

    // The network: see `NetworkSettingsManager`.
    bool CheckForConnectionToPlay(Callback closedCallback = {}) const;
    bool IsAirplaneMode() const;

    // Saved values: see `SaveDataManager`.
    int GetInt(std::string_view bucketKey, int defaultValue, std::string_view subKey = {}) const;
    int64_t GetLong(
        std::string_view bucketKey, int64_t defaultValue, std::string_view subKey = {}) const;
    bool GetBool(std::string_view bucketKey, bool defaultValue, std::string_view subKey = {}) const;
    float GetFloat(
        std::string_view bucketKey, float defaultValue, std::string_view subKey = {}) const;
    std::string GetString(std::string_view bucketKey, std::string_view defaultValue,
        std::string_view subKey = {}) const;

    void SetInt(std::string_view bucketKey, int value, std::string_view subKey = {});
    void SetLong(std::string_view bucketKey, int64_t value, std::string_view subKey = {});
    void SetBool(std::string_view bucketKey, bool value, std::string_view subKey = {});
    void SetFloat(std::string_view bucketKey, float value, std::string_view subKey = {});
    void SetString(
        std::string_view bucketKey, std::string_view value, std::string_view subKey = {});

    template <class T>
    std::vector<T> GetList(std::string_view bucketKey, std::string_view subKey = {}) const
    {
        return Saves() ? Saves()->GetList<T>(bucketKey, subKey) : std::vector<T>();
    }

    template <class T>
    void SetList(
        std::string_view bucketKey, const std::vector<T>& list, std::string_view subKey = {})
    {
        if (Saves()) {
            Saves()->SetList(bucketKey, subKey, list);
        }
    }

    template <class K, class V>
    std::map<K, V> GetDictionary(std::string_view bucketKey, std::string_view subKey = {}) const
    {
        return Saves() ? Saves()->GetDictionary<K, V>(bucketKey, subKey) : std::map<K, V>();
    }

    template <class K, class V>
    void SetDictionary(
        std::string_view bucketKey, const std::map<K, V>& map, std::string_view subKey = {})
    {
        if (Saves()) {
            Saves()->SetDictionary(bucketKey, subKey, map);
        }
    }

    void DeleteKey(std::string_view bucketKey, std::string_view subKey = {});
    void DeleteKeyAndSubkeys(std::string_view bucketKey);
    void TransferBucketKeyAndSubkeys(std::string_view oldKey, std::string_view newKey);
    void SaveBucketData();
    bool BucketKeyExists(std::string_view key) const;
    /// The store itself, for what must see every bucket at once.
    Ref<SaveDataManager> Saves() const { return m_services.saveDataManager; }

private:
    CoreServices m_services;
};

} // namespace VXCore
