/*
 * Serves reads and writes from a map in memory and touches the SQLite file only in the constructor
 * and in Flush. Setters and deletions note the key in `m_changedKeys`, and WriteChanges looks each
 * one up in the map to decide between storing and removing it. The database is opened for each
 * read or flush and closed again, so no lock is held between them. Failures inside travel as
 * DatabaseError, which the constructor and Flush turn into a fresh start, a refusal or a logged
 * failure.
 */
#include "platform/local/phone/SqlitePreferences.h"

#include "engine/base/Log.h"
#include "platform/local/DataFolder.h"

#include <sqlite3.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = SqlitePreferences::Value;

/// For a reader, such as a backup, to let go of the file.
constexpr int LOCK_WAIT_MILLISECONDS = 250;

// Carries the result code, so that the constructor can tell a locked file from an unreadable one.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(int result)
        : std::runtime_error(sqlite3_errstr(result))
        , code(result) { }

    int code;
};

void Check(int result)
{
    // ROW and DONE are the ordinary results of a step, not failures.
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw DatabaseError(result);
    }
}

/// Closing it rolls back an open transaction.
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database OpenDatabase(const fs::path& file)
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    // Owned before the check, since sqlite3_open usually hands out a handle even when it fails,
    // and that must be closed too.
    Database database(handle, &sqlite3_close);
    Check(result);
    sqlite3_busy_timeout(handle, LOCK_WAIT_MILLISECONDS);
    return database;
}

// One prepared statement, finalized on destruction. It must go before its Database, because
// sqlite3_close refuses while statements remain; declaring it after the Database sees to that,
// also when an exception unwinds.
class Statement {
public:
    Statement(const Database& database, const char* sql)
    {
        Check(sqlite3_prepare_v2(database.get(), sql, -1, &m_handle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(m_handle); }

    void Bind(int place, int value) { Check(sqlite3_bind_int(m_handle, place, value)); }
    void Bind(int place, float value) { Check(sqlite3_bind_double(m_handle, place, value)); }
    void Bind(int place, const std::string& value)
    {
        // SQLITE_STATIC means SQLite does not copy the text, so the string must stay alive and
        // unchanged until the statement has run. WriteChanges binds strings held in its set and
        // map, which it leaves alone meanwhile.
        Check(sqlite3_bind_text64(
            m_handle, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// False after the last row.
    bool NextRow()
    {
        const int result = sqlite3_step(m_handle);
        Check(result);
        return result == SQLITE_ROW;
    }

    void Run()
    {
        // One step completes a statement that returns no rows; the reset then lets it be bound and
        // run again.
        NextRow();
        sqlite3_reset(m_handle);
    }

    std::string TextAt(int column) const
    {
        // Fetched as bytes with a length, so that text containing a zero byte comes back whole.
        // SQLite may give null for an empty value.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_handle, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(m_handle, column)) : std::string();
    }

    Value ValueAt(int column) const
    {
        switch (sqlite3_column_type(m_handle, column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(m_handle, column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(m_handle, column));
        case SQLITE_NULL: // How SQLite keeps a NaN.
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return TextAt(column);
        }
    }

private:
    sqlite3_stmt* m_handle = nullptr;
};

} // namespace

SqlitePreferences::SqlitePreferences(fs::path file) : m_file(std::move(file))
{
    try {
        Read();
    } catch (const DatabaseError& failure) {
        // A locked file may be perfectly good, so it is neither moved aside nor replaced by an
        // empty store.
        if (failure.code == SQLITE_BUSY) {
            throw std::runtime_error(fmt::format("another program is using {}", m_file.string()));
        }
        // Reading may have failed partway, and some of the entries must not pass for the whole
        // store.
        m_entries.clear();
        m_isBlocked = !MoveAside(failure.what());
    }
}

SqlitePreferences::~SqlitePreferences()
{
    Flush();
}

template <class T>
T SqlitePreferences::GetOr(std::string_view key, T fallback) const
{
    const auto entry = m_entries.find(key);
    // A value of another type counts as missing: after SetInt of 3, GetFloat with a fallback of
    // 0.5 gives 0.5.
    const T* value = entry == m_entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int SqlitePreferences::GetInt(std::string_view key, int fallback) const
{
    return GetOr(key, fallback);
}

float SqlitePreferences::GetFloat(std::string_view key, float fallback) const
{
    return GetOr(key, fallback);
}

std::string SqlitePreferences::GetString(std::string_view key, std::string_view fallback) const
{
    return GetOr(key, std::string(fallback));
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void SqlitePreferences::Set(std::string_view key, Value value)
{
    const auto entry = m_entries.find(key);
    // Setting an equal value leaves nothing to flush. The type is compared as well, so the integer
    // 1 replaced by the float 1 is a change.
    if (entry == m_entries.end() || entry->second != value) {
        m_entries.insert_or_assign(std::string(key), std::move(value));
        m_changedKeys.emplace(key);
    }
}

void SqlitePreferences::DeleteKey(std::string_view key)
{
    // A key that is not in the map needs no mark; if it was deleted earlier, its mark is still
    // there.
    if (m_entries.erase(std::string(key)) != 0) {
        m_changedKeys.emplace(key);
    }
}

void SqlitePreferences::DeleteAll()
{
    // The keys must be noted before the map is cleared, or the next flush would leave their rows
    // in the file.
    for (const auto& [key, value] : m_entries) {
        m_changedKeys.insert(key);
    }
    m_entries.clear();
}

bool SqlitePreferences::Flush()
{
    if (m_changedKeys.empty()) {
        return true;
    }
    // Each flush with changes tries again to clear the way, so saving resumes once the old file
    // can be moved.
    m_isBlocked = m_isBlocked && !MoveAside("it could not be read at the start");
    if (m_isBlocked) {
        return false;
    }
    try {
        WriteChanges();
    } catch (const DatabaseError& failure) {
        Log::Error("Could not save {}: {}", m_file.string(), failure.what());
        // The changed keys are kept, so the next Flush tries them again along with newer ones.
        return false;
    }
    m_changedKeys.clear();
    return true;
}

void SqlitePreferences::Read()
{
    const Database database = OpenDatabase(m_file);
    // A new or empty database has no tables, and selecting from `preferences` would then fail as
    // if the file were damaged. This is also the first real read, since opening alone does not
    // look at the contents.
    if (!Statement(database, "SELECT 1 FROM sqlite_master").NextRow()) {
        return;
    }
    // Rows can still be read beside a damaged index, which would then fail every flush.
    if (Statement check(database, "PRAGMA integrity_check(1)");
        !check.NextRow() || check.TextAt(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT);
    }
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.NextRow();) {
        m_entries.emplace(rows.TextAt(0), rows.ValueAt(1));
    }
}

void SqlitePreferences::WriteChanges()
{
    if (std::error_code error; !fs::exists(m_file, error)) {
        // The file was taken away under the game, and the changes alone would be half a store.
        for (const auto& [key, value] : m_entries) {
            m_changedKeys.insert(key);
        }
    }
    // Comes after the test for the file, because opening can create it.
    const Database database = OpenDatabase(m_file);
    // Takes the write lock at the start, so a wait for another program happens before the first
    // change. An exception before COMMIT closes the database and so undoes everything.
    Statement(database, "BEGIN IMMEDIATE").Run();
    // `value` has no declared type, so SQLite keeps integers, floats and text as they were bound
    // and ValueAt can tell them apart.
    Statement(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)")
        .Run();
    Statement put(database, "INSERT OR REPLACE INTO preferences VALUES(?, ?)");
    Statement remove(database, "DELETE FROM preferences WHERE key = ?");
    for (const std::string& key : m_changedKeys) {
        // Only the final state counts: a key set and then deleted between two flushes leads to a
        // DELETE alone, which does no harm if no such row exists.
        if (const auto entry = m_entries.find(key); entry != m_entries.end()) {
            put.Bind(1, key);
            std::visit([&put](const auto& value) { put.Bind(2, value); }, entry->second);
            put.Run();
        } else {
            remove.Bind(1, key);
            remove.Run();
        }
    }
    Statement(database, "COMMIT").Run();
}

// True means that the path is free for a new file, either because none was there or because it was
// renamed.
bool SqlitePreferences::MoveAside(std::string_view reason) const
{
    std::error_code error;
    if (!fs::exists(m_file, error) && !error) {
        return true;
    }
    const std::string aside = UnreadableCopyName(m_file).string();
    fs::rename(m_file, aside, error);
    if (error) {
        Log::Error("Cannot use {} ({}), nor move it aside ({}): nothing is saved", m_file.string(),
            reason, error.message());
        return false;
    }
    // A journal belongs to its database, and may be what a rescue needs.
    fs::rename(m_file.string() + "-journal", aside + "-journal", error);
    Log::Error("Cannot use {} ({}); it was moved to {}", m_file.string(), reason, aside);
    return true;
}

} // namespace platform
