#pragma once

#include "core/seams/ServerInterface.h"
#include "settings/remote/FirebaseConfigAsset.h"
#include "settings/remote/RemoteConfigManager.h"

#include <map>
#include <memory>

namespace VXFirebase {

/// The project's server: the remote-config service. It hands out settings records and single
/// values, knows the player's A/B group, and asks for an upgrade when the build is too old.
class FirebaseServerManager : public VXCore::ServerInterface, public VXCore::IServer {
public:
    static constexpr std::string_view AB_GROUP_KEY = "abGroup";
    static constexpr std::string_view MIN_VERSION_KEY = "minVersion";
    static constexpr std::string_view CONFIGS_RESOURCES_PATH = "FirebaseConfigs";

    Ref<IServer> GetServer() override { return this; }
    bool WaitForSettings() const override { return true; }
    /// The A/B group; empty until the remote values name one.
    std::string GetGameSegmentId() const override
    {
        return GetString(AB_GROUP_KEY, {}).value_or("");
    }

    void Initialise(Ref<ServerInterface> serverInterface,
        Ref<VXCore::DeviceSettingsManager> deviceSettingsManager) override;
    void DoOnApplicationPause(bool isPaused) override;
    void DoOnApplicationQuit() override;

    /// A copy of the asset "FirebaseConfigs/<subDirectory>/<name>" with the remote value `name`
    /// laid over it. A record that is kept in memory is the answer to that name from then on, and
    /// takes each new remote value in place. Null, and logged, when there is no such asset; a name
    /// that would lead into another folder has none, since names can come from outside.
    AssetRef<const FirebaseConfigAsset> Get(
        std::string_view name, std::string_view subDirectory, bool keepInMemory);

    OptionalText GetString(std::string_view key, OptionalText defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    double GetDouble(std::string_view key, double defaultValue) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue) const;
    bool HasConnected() const;

private:
    struct OverlaidRecord {
        AssetRef<FirebaseConfigAsset> record;
        std::optional<int> revision {};
        std::string appliedText {};
    };

    static AssetRef<FirebaseConfigAsset> CopyDefaults(
        std::string_view name, std::string_view subDirectory);
    /// Costs next to nothing between two fetches, because the game asks in every frame.
    void Refresh(OverlaidRecord& overlaid, std::string_view name);
    /// A refused member keeps its last good value from run to run: the text is kept with such
    /// members as they were last taken, and those are laid over the record again.
    static void KeepLastGood(FirebaseConfigAsset& record, std::string_view name,
        std::string_view text, const std::vector<std::vector<std::string>>& refused);

    void OnRemoteConfigUpdated();
    void OnSplashScreenCompleted(bool comingFromSplash);
    void TryShowForceUpgradePopup();

    std::unique_ptr<RemoteConfigManager> m_remoteConfigManager;
    Environment m_environment = Environment::PRODUCTION;
    bool m_mainSceneLoaded = false;
    bool m_forceUpgradeShown = false;
    std::map<std::string, OverlaidRecord, std::less<>> m_cachedObjects;
    /// The last unreadable text of each record, so that it is logged only once.
    std::map<std::string, std::string, std::less<>> m_rejectedTexts;

    COMPONENT(FirebaseServerManager, ServerInterface);
};

} // namespace VXFirebase
