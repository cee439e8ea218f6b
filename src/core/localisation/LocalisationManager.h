#pragma once

#include "core/localisation/LocalisedLanguage.h"

#include <memory>
#include <span>

namespace VXCore {

/// Loads one file for each language, picks the language with fallbacks, and answers look-ups in it.
/// A text that is not there reads as `MISSING_TEXT`.
class LocalisationManager {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "en";
    static constexpr std::string_view MISSING_TEXT = "-KEY NOT FOUND-";

    /// Tries the id, then the id without its country ("pt" for "pt_BR"), then the default.
    void SetLanguage(std::string_view languageID);
    const std::string& GetLanguage() const { return m_currentLanguageID; }
    int GetCurrentVersion() const { return m_currentLanguage ? m_currentLanguage->Version() : 0; }
    bool DoLanguageExist(std::string_view languageID) const
    {
        return m_languages.contains(languageID);
    }
    /// Registers the file under its own "locale". False when there is no such file, or a version
    /// at least as high is loaded already.
    bool ReadLanguageFile(std::string_view languageId);

    std::string GetString(std::string_view key) const;
    bool HasText(std::string_view key) const;
    /// Looks at the top level only.
    bool ContainsKey(std::string_view key) const;
    std::span<const std::string> GetArray(std::string_view key) const;
    int GetArrayCount(std::string_view key) const { return static_cast<int>(GetArray(key).size()); }
    std::string GetArrayEntry(std::string_view key, int index) const;
    std::string GetArrayRandomEntry(std::string_view key) const;

    /// An aid to authors: writes the language's file below the working folder.
    static bool SaveLanguageToFile(std::string_view language, std::string_view languageID);

private:
    bool TryToLoad(std::string_view languageID);

    std::string m_currentLanguageID { DEFAULT_LANGUAGE };
    std::map<std::string, std::shared_ptr<const LocalisedLanguage>, std::less<>> m_languages;
    std::shared_ptr<const LocalisedLanguage> m_currentLanguage;
};

} // namespace VXCore
