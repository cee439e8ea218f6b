#pragma once

#include "engine/base/Event.h"
#include "engine/base/Strings.h"
#include "engine/scene/Routine.h"

namespace VXFirebase {

enum class Environment { PRODUCTION, DEVELOPMENT };

/// Fetches the remote values and answers them by key. It fetches once the service has started,
/// again when the network is back after an offline start or a failure, and again on a resume after
/// an hour. Until the first fetch has ended, one way or another, every read answers its default.
class RemoteConfigManager : public Tracked {
public:
    static constexpr float CONNECTION_CHECK_INTERVAL_SECONDS = 1;
    static constexpr float REFETCH_TIME_MINUTES = 60;

    /// Values that were fetched with a connection are now in force. Cached ones come in silence.
    static inline Event<> OnRemoteConfigUpdated;

    explicit RemoteConfigManager(Environment environment);

    void DoOnApplicationPause(bool isPaused);
    bool HasConnectedToRemote() const { return m_hasConnectedToRemote; }

    OptionalText GetString(std::string_view key, OptionalText defaultValue = {}) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    double GetDouble(std::string_view key, double defaultValue) const;
    int64_t GetLong(std::string_view key, int64_t defaultValue) const;

    /// Changes whenever the values may have, so that a reader can keep what it made of them.
    int GetRevision() const { return m_revision; }

private:
    void Initialize(bool isFirebaseInitialized);
    void SetEnvironment() const;
    std::string_view GetEnvironmentString() const;
    static bool HasInternetConnection();

    void FetchDataAsync();
    void FetchComplete();
    void OnActivated();
    void MakeValuesReadable();
    void TryRefetchFromRemote();
    static Routine WaitForConnectivityAndRefetch(Ref<RemoteConfigManager> manager);

    bool HasValue(std::string_view key) const;

    const Environment m_environment;
    bool m_isInitialized = false;
    bool m_isConfigInitialized = false;
    bool m_hasConnectedToRemote = false;
    int64_t m_lastFetchTimestamp = 0;
    /// Sampled at the start, and afterwards only ever set.
    bool m_isInternetAvailable = false;
    int m_revision = 0;
};

} // namespace VXFirebase
