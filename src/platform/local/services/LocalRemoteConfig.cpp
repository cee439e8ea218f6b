/*
 * Fetches a JSON object of settings from a file, a web address or scripted text, and serves its
 * values by key. Fetch chooses the route, and answers that carry text or a failure meet in
 * EndFetch, which parses them, fills m_fetched and saves the cache file. Readers see only
 * m_active, so new values appear once Activate has copied them over. At construction the cache
 * fills both, so the values of an earlier run are served at once.
 */
#include "platform/local/services/LocalRemoteConfig.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "platform/services/Address.h"

#include <fmt/core.h>

namespace platform {
namespace {

/// Null for anything but the text of a JSON object, with the reason in `failure`.
Json ParseObject(const std::optional<std::string>& text, std::string& failure)
{
    // Absent text gives null but leaves `failure` alone, so a cache that gave no text raises no
    // warning, and EndFetch keeps the reason it already had.
    if (!text) {
        return {};
    }
    try {
        Json value = Json::Parse(*text);
        if (!value.IsObject()) {
            failure = "the answer is JSON but not an object";
            return {};
        }
        return value;
    } catch (const JsonError& error) {
        failure = fmt::format("the answer is not JSON: {}", error.what());
        return {};
    }
}

/// Why an answer brought no values.
std::string Failure(const HttpResponse& response)
{
    switch (response.result) {
    case HttpResult::SUCCESS:
        break;
    case HttpResult::PROTOCOL_ERROR:
        return fmt::format("the server answered HTTP {}", response.status);
    case HttpResult::CONNECTION_ERROR:
    case HttpResult::DATA_PROCESSING_ERROR:
        return fmt::format("no answer: {}", response.error);
    }
    return {};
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
    std::string failure;
    const Json cache = ParseObject(Files::Read(m_cacheFile), failure);
    if (!failure.empty()) {
        Log::Warning(
            "Passing over the remote config kept in {}: {}", m_cacheFile.string(), failure);
    }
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
    // The age is in milliseconds and the expiry in seconds: 30,000 ms is 30 s, fresh for an expiry
    // of 60. A clock set back one hour gives -3600 s, taken as 3600, so that cache is stale. With
    // an expiry of 0 nothing is fresh, since the comparison is strict.
    return std::abs(age) / 1000 < expirySeconds;
}

void LocalRemoteConfig::Fetch(double cacheExpirySeconds, Callback done)
{
    ++m_fetchCount;
    const auto end = [this, done](const Answer& answer) {
        EndFetch(answer);
        CallIfSet(done);
    };
    const bool hasSource = scriptedValues || !m_source.empty();
    // failsFetches is tested first, so a scripted failure wins even over a fresh cache or an
    // absent source. Otherwise either of these ends in success without reading anything or
    // touching m_fetched.
    if (!failsFetches && (!hasSource || IsCacheFresh(cacheExpirySeconds))) {
        m_mailbox.Post([this, done] {
            // Set inside the posted call, so the status changes just before the callback runs.
            m_status = FetchStatus::SUCCESS;
            m_failure.clear();
            CallIfSet(done);
        });
    } else if (failsFetches) {
        m_mailbox.Post([end] { end({ .failure = "the service is failing every fetch" }); });
    } else if (!m_network.IsReachable()) {
        m_mailbox.Post([end] { end({ .failure = "the device is offline" }); });
    } else if (scriptedValues || !IsWebAddress(m_source)) {
        // Scripted text wins over the source. A file is read now, and only its answer goes through
        // the mailbox.
        Answer answer { .text = scriptedValues ? scriptedValues : Files::Read(m_source) };
        if (!answer.text) {
            answer.failure = fmt::format("could not read {}", m_source);
        }
        m_mailbox.Post([end, answer = std::move(answer)] { end(answer); });
    } else {
        m_http.Send({ .url = m_source }, [end](const HttpResponse& response) {
            end(response.result == HttpResult::SUCCESS ? Answer { .text = response.body }
                                                       : Answer { .failure = Failure(response) });
        });
    }
}

void LocalRemoteConfig::EndFetch(const Answer& answer)
{
    m_failure = answer.failure;
    Json values = ParseObject(answer.text, m_failure);
    m_status = values.IsObject() ? FetchStatus::SUCCESS : FetchStatus::FAILURE;
    if (m_status == FetchStatus::FAILURE) {
        // Leaving here keeps the last good values and their fetch time, both in memory and in the
        // cache file.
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
    // Text comes back without quotes and other kinds as JSON, so true gives "true" and a nested
    // object its JSON text.
    return value.IsText() || value.IsNull() ? value.AsText() : value.Dump();
}

} // namespace platform
