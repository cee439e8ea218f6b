#include "platform/local/services/LocalRemoteConfig.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "platform/services/Address.h"

namespace platform {
namespace {

/// Null for anything but the text of a JSON object.
Json ParseObject(const std::optional<std::string>& text)
{
    try {
        Json value = text ? Json::Parse(*text) : Json();
        return value.IsObject() ? value : Json();
    } catch (const JsonError& failure) {
        Log::Warning("Remote config is not JSON: {}", failure.what());
        return {};
    }
}

} // namespace

LocalRemoteConfig::LocalRemoteConfig(Mailbox& mailbox, const Reachability& network,
    HttpClient& http, std::string source, std::filesystem::path cacheFile)
    : m_mailbox(mailbox)
    , m_network(network)
    , m_http(http)
    , m_source(std::move(source))
    , m_cacheFile(std::move(cacheFile))
{
    // What an earlier run fetched must not linger in a game that has no source.
    if (!m_source.empty()) {
        ReadCache();
    }
}

void LocalRemoteConfig::ReadCache()
{
    const Json cache = ParseObject(Files::Read(m_cacheFile));
    if (cache["values"].IsObject()) {
        m_active = m_fetched = cache["values"];
        m_fetchTime = cache["fetchTime"].AsLong();
    }
}

void LocalRemoteConfig::CheckDependencies(std::function<void(bool)> done)
{
    m_mailbox.Post([this, done = std::move(done)] { CallIfSet(done, isAvailable); });
}

bool LocalRemoteConfig::IsCacheFresh(double expirySeconds) const
{
    if (!m_fetchTime) {
        return false;
    }
    // A clock that was set back makes the cache no younger.
    const double age =
        static_cast<double>(Time::EpochMilliseconds()) - static_cast<double>(*m_fetchTime);
    return std::abs(age) / 1000 < expirySeconds;
}

void LocalRemoteConfig::Fetch(double cacheExpirySeconds, Callback done)
{
    ++m_fetchCount;
    const auto end = [this, done](const std::optional<std::string>& text) {
        EndFetch(text);
        CallIfSet(done);
    };
    const bool hasSource = scriptedValues || !m_source.empty();
    if (!failsFetches && (!hasSource || IsCacheFresh(cacheExpirySeconds))) {
        m_mailbox.Post([this, done] {
            m_status = FetchStatus::SUCCESS;
            CallIfSet(done);
        });
    } else if (failsFetches || !m_network.IsReachable()) {
        m_mailbox.Post([end] { end(std::nullopt); });
    } else if (scriptedValues || !IsWebAddress(m_source)) {
        m_mailbox.Post(
            [end, text = scriptedValues ? scriptedValues : Files::Read(m_source)] { end(text); });
    } else {
        m_http.Send({ .url = m_source }, [end](const HttpResponse& response) {
            end(response.result == HttpResult::SUCCESS ? std::optional(response.body)
                                                       : std::nullopt);
        });
    }
}

void LocalRemoteConfig::EndFetch(const std::optional<std::string>& text)
{
    Json values = ParseObject(text);
    m_status = values.IsObject() ? FetchStatus::SUCCESS : FetchStatus::FAILURE;
    if (m_status == FetchStatus::FAILURE) {
        return;
    }
    m_fetched = std::move(values);
    m_fetchTime = Time::EpochMilliseconds();
    const Json cache = Json::Object({ { "fetchTime", *m_fetchTime }, { "values", m_fetched } });
    if (!Files::Write(m_cacheFile, cache.Dump())) {
        Log::Warning("Could not save {}", m_cacheFile.string());
    }
}

void LocalRemoteConfig::Activate(Callback done)
{
    m_mailbox.Post([this, done = std::move(done)] {
        m_active = m_fetched;
        CallIfSet(done);
    });
}

std::vector<std::string> LocalRemoteConfig::GetKeys() const
{
    std::vector<std::string> keys;
    for (const Json::Member& member : m_active.Members()) {
        keys.push_back(member.name);
    }
    return keys;
}

std::string LocalRemoteConfig::GetString(std::string_view key) const
{
    const Json& value = m_active[key];
    return value.IsText() || value.IsNull() ? value.AsText() : value.Dump();
}

} // namespace platform
