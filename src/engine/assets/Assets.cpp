/*
 * Resolves names against an ordered list of folders and shares what was loaded through one cache.
 * `FindOrLoad` keys an asset by its kind and path, `FindOrParse` by its kind and JSON text.
 * `ReadJson` builds on `ReadFile` and that on `FindFile`, so all three keep the same folder order
 * and the same check of names.
 */
#include "engine/assets/Assets.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> s_folders;

/// By kind and path. An empty entry stands for an asset that is being loaded.
std::map<std::string, AssetRef<Asset>> s_loaded;

// Joining an absolute path to a folder would replace the folder, and ".." could climb out of it.
// The test is a plain search, so a name such as "a..b" is refused too.
bool StaysInside(std::string_view file)
{
    return !file.starts_with('/') && !Strings::Contains(file, "..") && file.find('\0') == file.npos;
}

} // namespace

std::optional<fs::path> Assets::LocateFolder()
{
    std::error_code error;
    // For a program at /opt/game/run this tries /opt/game, /opt and then /, where no relative path
    // is left and the loop ends. If the link cannot be read, the path is empty and the loop does
    // not start.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "assets" / "Engine", error)) {
            return folder / "assets";
        }
    }
    return std::nullopt;
}

void Assets::SetFolders(std::vector<fs::path> folders)
{
    s_loaded.clear();
    s_folders = std::move(folders);
}

AssetRef<Asset> Assets::FindOrLoad(std::string_view kind, std::string_view path, Loader load)
{
    const std::string key = fmt::format("{} {}", kind, path);
    // The empty entry goes in before the load, so an asset that leads back to itself finds it and
    // fails instead of recursing without end. Loads nested in this one may add entries, which
    // leaves `entry` valid in a `std::map`.
    const auto [entry, isNew] = s_loaded.try_emplace(key);
    if (!isNew) {
        return entry->second ? entry->second
                             : throw ContentError(fmt::format("{}: it contains itself", path));
    }
    try {
        entry->second = load(std::string(path));
    } catch (...) {
        // An empty entry left behind would make the next request for this path complain of a
        // cycle.
        s_loaded.erase(entry);
        throw;
    }
    if (!entry->second) {
        s_loaded.erase(entry);
        return nullptr;
    }
    entry->second->m_path = path;
    return entry->second;
}

AssetRef<Asset> Assets::FindOrParse(std::string_view kind, const Json& json, const Parser& parse)
{
    const std::string key = fmt::format("{} {}", kind, json.Dump());
    const auto found = s_loaded.find(key);
    return found != s_loaded.end() ? found->second : s_loaded.emplace(key, parse()).first->second;
}

std::string Assets::DescribeMissing(std::string_view kind, std::string_view path)
{
    return fmt::format("there is no {} at \"{}\"", kind, path);
}

// An asset that is still being loaded has a use count of 0, not 1, so its entry stays.
void Assets::UnloadUnused()
{
    // Dropping one asset can leave those that it held unused.
    while (std::erase_if(s_loaded, [](const auto& entry) { return entry.second.use_count() == 1; })
        > 0) { }
}

std::optional<fs::path> Assets::FindFile(std::string_view file)
{
    std::error_code error;
    for (const fs::path& folder : s_folders) {
        if (StaysInside(file) && fs::is_regular_file(folder / file, error)) {
            return folder / file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Assets::ReadFile(std::string_view file)
{
    const std::optional<fs::path> found = FindFile(file);
    return found ? Files::Read(*found) : std::nullopt;
}

std::optional<Json> Assets::ReadJson(std::string_view file)
{
    const std::optional<std::string> text = ReadFile(file);
    try {
        return text ? std::optional(Json::Parse(*text)) : std::nullopt;
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

std::vector<std::string> Assets::ListFiles(std::string_view folder)
{
    if (!StaysInside(folder)) {
        return {};
    }
    std::set<std::string> files;
    std::error_code error;
    for (const fs::path& root : s_folders) {
        // A root that lacks the folder sets `error` and gives an empty range. Names are relative
        // to their root, so a file found under two roots is listed once.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path().lexically_relative(root).generic_string());
            }
        }
    }
    return { files.begin(), files.end() };
}
