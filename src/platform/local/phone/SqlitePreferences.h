#pragma once

#include "platform/phone/PreferenceStore.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace platform {

/// Preferences in an SQLite file. A flush is one transaction, so after a kill at any moment the
/// file is wholly the old or wholly the new store.
class SqlitePreferences final : public PreferenceStore {
public:
    /// A file that cannot be read is moved aside and the store starts empty. Throws when another
    /// program keeps the file locked.
    explicit SqlitePreferences(std::filesystem::path file);
    SqlitePreferences(const SqlitePreferences&) = delete;
    /// Flushes, as a phone does when the app ends.
    ~SqlitePreferences() override;

    bool HasKey(std::string_view key) const override { return m_entries.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Flush() override;

    using Value = std::variant<int, float, std::string>;

private:
    template <class T>
    T GetOr(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Read();
    void WriteChanges();
    bool MoveAside(std::string_view reason) const;

    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_entries;
    /// Set or deleted since the last flush that succeeded.
    std::set<std::string> m_changedKeys;
    /// An unreadable file is still in the way, and must not be written over.
    bool m_isBlocked = false;
};

} // namespace platform
