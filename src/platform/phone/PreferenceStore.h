#pragma once

#include "platform/Platform.h"

#include <string>
#include <string_view>

namespace platform {

/// The app's key-value store. An entry is an int, a float or a text, and reading it as another kind
/// gives the fallback. Changes stay in memory until `Flush`.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Writes all the changes or none of them. A failure is logged and answers false, and the next
    /// flush tries those changes again.
    virtual bool Flush() = 0;
};

} // namespace platform
