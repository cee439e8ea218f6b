/*
 * Serves settings records by copying an asset's defaults and laying the remote text of the same
 * name over the copy. Records kept in memory are refreshed when asked for, and the remote-config
 * manager's revision tells whether there may be something new. The text taken is also stored in
 * the preferences, with refused members swapped for their last good values, so that those survive
 * a restart. Apart from that, the minimum version is checked after the splash screen and at each
 * remote update.
 */
#include "settings/remote/FirebaseServerManager.h"

#include "core/events/CoreEvents.h"
#include "core/facade/Zuvadiri.h"
#include "core/logging/Debugger.h"
#include "core/project/EmbededVersion.h"
#include "engine/base/Files.h"
#include "platform/phone/PreferenceStore.h"
#include "settings/remote/DottedVersion.h"
#include "settings/remote/GameSettingsEvents.h"

#include <fmt/core.h>

using namespace VXCore;

namespace VXFirebase {
namespace {

/// Followed by a record's name: the last remote text that it took, with what was refused in it
/// given as the record kept it.
constexpr std::string_view LAST_GOOD_KEY = "remote_settings_last_good_";

using Path = std::vector<std::string>;

// Follows the names down through nested objects. Null when a name is absent or a value on the way
// is not an object; an empty path gives the document itself.
const Json* Find(const Json& document, std::span<const std::string> path)
{
    const Json* value = &document;
    for (const std::string& name : path) {
        value = value->IsObject() ? value->Find(name) : nullptr;
        if (!value) {
            return nullptr;
        }
    }
    return value;
}

/// The document with `value` at `path`, or with nothing there when `value` is null.
Json Replaced(const Json& document, std::span<const std::string> path, const Json* value)
{
    // Members off the path are copied as they are. With {"a":{"b":1,"c":2}}, the path a, b and the
    // value 5, the result is {"a":{"b":5,"c":2}}; with null it is {"a":{"c":2}}. The path must
    // hold at least one name, because its front is read.
    Json copy = Json::Object();
    bool isThere = false;
    for (const auto& [name, member] : document.Members()) {
        if (name != path.front()) {
            copy.Set(name, member);
        } else if (path.size() > 1) {
            copy.Set(name, Replaced(member, path.subspan(1), value));
            isThere = true;
        } else if (value) {
            copy.Set(name, *value);
            isThere = true;
        }
    }
    // Builds the objects along the path when the document lacks them; with no value to put there,
    // nothing is added.
    if (!isThere && value) {
        copy.Set(path.front(),
            path.size() > 1 ? Replaced(Json::Object(), path.subspan(1), value) : *value);
    }
    return copy;
}

/// The remote text of a record as it was last taken, or an empty object.
Json LastGood(std::string_view name)
{
    // A record never stored reads as "{}", and stored text that does not parse counts as nothing
    // taken so far.
    try {
        Json text = Json::Parse(platform::Get().Preferences().GetString(
            fmt::format("{}{}", LAST_GOOD_KEY, name), "{}"));
        return text.IsObject() ? text : Json::Object();
    } catch (const JsonError&) {
        return Json::Object();
    }
}

} // namespace

void FirebaseServerManager::Initialise(
    Ref<ServerInterface> /*serverInterface*/, Ref<DeviceSettingsManager> /*deviceSettingsManager*/)
{
    // The manager's constructor can start a fetch at once, so both listeners are in place before
    // it is made. The facade is given this server only when its manager exists.
    RemoteConfigManager::OnRemoteConfigUpdated.Subscribe(
        this, &FirebaseServerManager::OnRemoteConfigUpdated);
    CoreEvents::OnSplashScreenCompleted.Subscribe(
        this, &FirebaseServerManager::OnSplashScreenCompleted);
    m_remoteConfigManager = std::make_unique<RemoteConfigManager>(m_environment);
    Zuvadiri::InitialiseFirebaseServer(this);
}

void FirebaseServerManager::DoOnApplicationPause(bool isPaused)
{
    m_remoteConfigManager->DoOnApplicationPause(isPaused);
}

void FirebaseServerManager::DoOnApplicationQuit()
{
    RemoteConfigManager::OnRemoteConfigUpdated.Unsubscribe(
        this, &FirebaseServerManager::OnRemoteConfigUpdated);
}

AssetRef<const FirebaseConfigAsset> FirebaseServerManager::Get(
    std::string_view name, std::string_view subDirectory, bool keepInMemory)
{
    if (const auto found = m_cachedObjects.find(name); found != m_cachedObjects.end()) {
        Refresh(found->second, name);
        return found->second.record;
    }

    OverlaidRecord fresh { .record = CopyDefaults(name, subDirectory) };
    if (fresh.record) {
        Refresh(fresh, name);
        if (keepInMemory) {
            m_cachedObjects.emplace(name, fresh);
        }
    }
    return fresh.record;
}

AssetRef<FirebaseConfigAsset> FirebaseServerManager::CopyDefaults(
    std::string_view name, std::string_view subDirectory)
{
    std::string path(CONFIGS_RESOURCES_PATH);
    for (const std::string_view piece : { subDirectory, name }) {
        if (!piece.empty()) {
            path += fmt::format("/{}", piece);
        }
    }
    const auto defaults =
        Files::IsPlainName(name) ? Assets::Find<FirebaseConfigAsset>(path) : nullptr;
    if (!defaults) {
        Debugger::Error(fmt::format(
            "FirebaseServerManager - Could not find 'Resources/{} config asset'!", path));
        return nullptr;
    }
    return defaults->Copy();
}

void FirebaseServerManager::Refresh(OverlaidRecord& overlaid, std::string_view name)
{
    // A fresh record has no revision, which equals no number, so it goes on to the overlay.
    if (overlaid.revision == m_remoteConfigManager->GetRevision()) {
        return;
    }
    // Noted before the text is looked at, so that an empty, unchanged or rejected text is not
    // examined again until the revision moves.
    overlaid.revision = m_remoteConfigManager->GetRevision();

    const std::string text = GetString(name, {}).value_or("");
    // Kept by name and not in the record, because a record that is not cached is new at each call
    // and would log the same unreadable text again.
    std::string& rejected = m_rejectedTexts[std::string(name)];
    if (text.empty() || text == overlaid.appliedText || text == rejected) {
        return;
    }
    std::vector<Path> refused;
    if (overlaid.record->OverrideValues(text, &refused)) {
        overlaid.appliedText = text;
        KeepLastGood(*overlaid.record, name, text, refused);
    } else {
        rejected = text;
    }
}

void FirebaseServerManager::KeepLastGood(FirebaseConfigAsset& record, std::string_view name,
    std::string_view text, const std::vector<Path>& refused)
{
    // Has to be read before the new text is stored under the same key further down. Say the text
    // is {"price":-1,"size":3} and the price is refused: with a last good price of 5,
    // {"price":5,"size":3} is stored and {"price":5} is laid over the record; with none, just
    // {"size":3} is stored.
    const Json lastGood = LastGood(name);
    Json taken = Json::Parse(text);
    Json restored = Json::Object();
    for (const Path& path : refused) {
        const Json* kept = Find(lastGood, path);
        taken = Replaced(taken, path, kept);
        if (kept) {
            restored = Replaced(restored, path, kept);
        }
    }
    // After a restart the record holds only its defaults, so what an earlier run took is laid
    // over it again where the new text was refused.
    if (!restored.Members().empty()) {
        record.OverrideValues(restored.Dump());
    }
    const std::string kept = taken.Dump();
    const std::string key = fmt::format("{}{}", LAST_GOOD_KEY, name);
    if (platform::Get().Preferences().GetString(key) != kept) {
        platform::Get().Preferences().SetString(key, kept);
    }
}

OptionalText FirebaseServerManager::GetString(std::string_view key, OptionalText defaultValue) const
{
    // Start-up can ask for the A/B group before it has registered its servers.
    return m_remoteConfigManager ? m_remoteConfigManager->GetString(key, std::move(defaultValue))
                                 : defaultValue;
}

bool FirebaseServerManager::GetBool(std::string_view key, bool defaultValue) const
{
    // Needs Initialise to have run, as do the other typed getters and HasConnected; GetString also
    // answers before that, with the default.
    return m_remoteConfigManager->GetBool(key, defaultValue);
}

double FirebaseServerManager::GetDouble(std::string_view key, double defaultValue) const
{
    return m_remoteConfigManager->GetDouble(key, defaultValue);
}

int64_t FirebaseServerManager::GetLong(std::string_view key, int64_t defaultValue) const
{
    return m_remoteConfigManager->GetLong(key, defaultValue);
}

bool FirebaseServerManager::HasConnected() const
{
    return m_remoteConfigManager->HasConnectedToRemote();
}

void FirebaseServerManager::OnRemoteConfigUpdated()
{
    TryShowForceUpgradePopup();
}

void FirebaseServerManager::OnSplashScreenCompleted(bool /*comingFromSplash*/)
{
    // The splash screen and the remote values can come in either order, so each of them sets off
    // the check.
    m_mainSceneLoaded = true;
    TryShowForceUpgradePopup();
}

void FirebaseServerManager::TryShowForceUpgradePopup()
{
    const std::string minVersion = GetString(MIN_VERSION_KEY, {}).value_or("");
    const auto build = DottedVersion::Parse(EmbededVersion::Version);
    if (!m_mainSceneLoaded || m_forceUpgradeShown || minVersion.empty() || !build) {
        return;
    }
    const auto least = DottedVersion::Parse(minVersion);
    if (!least) {
        Debugger::Error(
            fmt::format("FirebaseServerManager - Ignoring malformed minVersion '{}'", minVersion));
    } else if (*build < *least) {
        // Numbers are compared, not letters: build 1.9.0 is below a minimum of 1.10. A minimum of
        // 1.2 lets build 1.2.0 pass, while a minimum of 1.2.0 stops build 1.2.
        Debugger::Log(fmt::format("Showing Force Upgrade popup, app version: {}, min version: {}",
                          EmbededVersion::Version, minVersion),
            SharedSystems::FIREBASE);
        // Set before sending, so that a listener that leads back here does not cause a second
        // event.
        m_forceUpgradeShown = true;
        VXGameSettings::GameSettingsEvents::ForceUpgradeRequired.Send();
    }
}

} // namespace VXFirebase
