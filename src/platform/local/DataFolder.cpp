/*
 * Settles which folder holds the saves, makes it if needed and locks it through a descriptor of
 * the folder itself. It also picks names for files that are to be set aside.
 */
#include "platform/local/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path UsersOwnFolder()
{
    // A relative `XDG_DATA_HOME` is passed over, and `HOME` is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        return fs::path(data) / "brassholt";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local/share/brassholt";
    }
    throw std::runtime_error("there is no home folder to keep saves in; name one with --data-dir");
}

int OpenFolder(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    // `O_CLOEXEC` keeps a program started by the game from inheriting the descriptor, and with it
    // a lock that would outlast the game.
    const int folder = error ? -1 : open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", path.string(),
            error ? error.message() : std::strerror(errno)));
    }
    return folder;
}

} // namespace

// `m_lock` opens `m_path`, so the path must stay declared before it.
DataFolder::DataFolder(const fs::path& path)
    : m_path(fs::absolute(path.empty() ? UsersOwnFolder() : path))
    , m_lock(OpenFolder(m_path))
{
    // A file system that knows no locks is no reason to keep the player out.
    if (flock(m_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format(
            "another game is already running on {}; close it, or use --data-dir", m_path.string()));
    }
}

fs::path UnreadableCopyName(const fs::path& file)
{
    std::error_code error;
    // If "a.db.unreadable-1" exists, the answer is "a.db.unreadable-2". Nothing is created here,
    // so the name stays free until the caller uses it.
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.unreadable-{}", file.string(), number);
        if (!fs::exists(aside, error)) {
            return aside;
        }
    }
}

} // namespace platform
