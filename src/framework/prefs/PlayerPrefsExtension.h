#pragma once

#include <cstdint>
#include <string_view>

namespace VXGameplay {

/// Keeps 64-bit numbers and switches straight in the phone's preferences, beside the save buckets
/// rather than in one. A number is stored as its decimal text, so that no digit of it is lost; a
/// switch as the integer 1 or 0.
class PlayerPrefsExtension {
public:
    PlayerPrefsExtension() = delete;

    /// The default for a key that is absent or empty; 0 for text that is no number.
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static void SetLong(std::string_view key, int64_t value);
    /// Only a stored 1 is true.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
};

} // namespace VXGameplay
