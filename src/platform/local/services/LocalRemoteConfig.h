#pragma once

#include "engine/base/Json.h"
#include "platform/local/Mailbox.h"
#include "platform/phone/HttpClient.h"
#include "platform/phone/Reachability.h"
#include "platform/services/RemoteConfigService.h"

#include <filesystem>
#include <optional>

namespace platform {

/// Remote config from one JSON object, in a file or at a web address. With no source every fetch
/// succeeds with no keys.
class LocalRemoteConfig final : public RemoteConfigService {
public:
    LocalRemoteConfig(Mailbox& mailbox, const Reachability& network, HttpClient& http,
        std::string source, std::filesystem::path cacheFile);

    void CheckDependencies(std::function<void(bool isAvailable)> done) override;
    void Fetch(double cacheExpirySeconds, Callback done) override;
    FetchStatus GetLastFetchStatus() const override { return m_status; }
    std::string GetLastFetchFailure() const override { return m_failure; }
    void Activate(Callback done) override;

    std::vector<std::string> GetKeys() const override;
    bool HasKey(std::string_view key) const override { return m_active.Find(key) != nullptr; }
    std::string GetString(std::string_view key) const override;

    int GetFetchCount() const { return m_fetchCount; }

    // For playing out what a real service may do.
    /// Fetches answer this JSON text in place of the source.
    std::optional<std::string> scriptedValues;
    bool failsFetches = false;
    bool isAvailable = true;

private:
    bool IsCacheFresh(double expirySeconds) const;
    void ReadCache();
    /// Either the text that the source gave, or why there is none.
    struct Answer {
        std::optional<std::string> text;
        std::string failure;
    };

    void EndFetch(const Answer& answer);

    Mailbox& m_mailbox;
    const Reachability& m_network;
    HttpClient& m_http;
    std::string m_source;
    std::filesystem::path m_cacheFile;
    Json m_fetched;
    Json m_active;
    /// In epoch milliseconds.
    std::optional<int64_t> m_fetchTime;
    FetchStatus m_status = FetchStatus::PENDING;
    std::string m_failure;
    int m_fetchCount = 0;
};

} // namespace platform
