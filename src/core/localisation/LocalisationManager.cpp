/*
 * Chooses a language and answers look-ups in it. SetLanguage goes from the full id to the bare one
 * to the default, loading through TryToLoad and ReadLanguageFile, and ends by pointing
 * m_currentLanguage at an entry of m_languages. The look-ups read through that pointer, so before
 * a language is set they give a missing text or an empty array.
 */
#include "core/localisation/LocalisationManager.h"

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

#include <fmt/core.h>

namespace VXCore {
namespace {

/// The id comes from the device, so it must be a plain name before it enters a path.
OptionalText FileOf(std::string_view languageID)
{
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-';
    };
    // An id with a slash or a dot gives no file name, and the callers then treat it like a file
    // that is not there.
    if (!std::ranges::all_of(languageID, isPlain)) {
        return std::nullopt;
    }
    return fmt::format("Configs/Localisation/Localisation_{}.json", languageID);
}

} // namespace

void LocalisationManager::SetLanguage(std::string_view languageID)
{
    // Without an underscore find gives npos and substr takes the whole id, so the second step
    // below is skipped as a repeat of the first.
    const std::string_view bare = languageID.substr(0, languageID.find('_'));
    if (TryToLoad(languageID)) {
        m_currentLanguageID = languageID;
    } else if (!bare.empty() && bare != languageID && TryToLoad(bare)) {
        m_currentLanguageID = bare;
    } else {
        m_currentLanguageID = DEFAULT_LANGUAGE;
        if (!DoLanguageExist(DEFAULT_LANGUAGE)) {
            ReadLanguageFile(DEFAULT_LANGUAGE);
        }
    }
    // If no entry stands under the id, the language that was in use before, if any, goes on
    // answering.
    if (const auto found = m_languages.find(m_currentLanguageID); found != m_languages.end()) {
        m_currentLanguage = found->second;
    }
}

bool LocalisationManager::TryToLoad(std::string_view languageID)
{
    // The read comes first so that a newer file can replace a loaded language. Its false may also
    // mean that the held version is as good, which is why the map is asked next.
    return ReadLanguageFile(languageID) || DoLanguageExist(languageID);
}

bool LocalisationManager::ReadLanguageFile(std::string_view languageId)
{
    const OptionalText file = FileOf(languageId);
    const OptionalText json = file ? Assets::ReadFile(*file) : std::nullopt;
    if (!json) {
        return false;
    }
    const auto language = std::make_shared<const LocalisedLanguage>(*json);
    if (language->ID().empty()) {
        return false;
    }
    // For a new id the brackets make a null entry, which the test lets through and the assignment
    // fills. A held version 3 stays against a file of version 3 and gives way to version 4.
    auto& loaded = m_languages[language->ID()];
    if (loaded && loaded->Version() >= language->Version()) {
        return false;
    }
    // m_currentLanguage has its own share of the old object, so look-ups keep working on that
    // until SetLanguage picks the entry up.
    loaded = language;
    return true;
}

std::string LocalisationManager::GetString(std::string_view key) const
{
    const std::string* text = m_currentLanguage ? m_currentLanguage->FindText(key) : nullptr;
    return text ? *text : std::string(MISSING_TEXT);
}

bool LocalisationManager::HasText(std::string_view key) const
{
    return m_currentLanguage && m_currentLanguage->FindText(key);
}

bool LocalisationManager::ContainsKey(std::string_view key) const
{
    return m_currentLanguage && m_currentLanguage->Strings().contains(key);
}

// The span views the vector inside the current language, so do not keep it across a SetLanguage,
// which may release that language.
std::span<const std::string> LocalisationManager::GetArray(std::string_view key) const
{
    if (m_currentLanguage) {
        const LocalisedLanguage::ArrayMap& arrays = m_currentLanguage->Arrays();
        if (const auto found = arrays.find(key); found != arrays.end()) {
            return found->second;
        }
    }
    return {};
}

std::string LocalisationManager::GetArrayEntry(std::string_view key, int index) const
{
    const std::span<const std::string> array = GetArray(key);
    return index >= 0 && index < std::ssize(array) ? array[index] : std::string(MISSING_TEXT);
}

std::string LocalisationManager::GetArrayRandomEntry(std::string_view key) const
{
    return GetArrayEntry(key, Random::Range(0, GetArrayCount(key)));
}

bool LocalisationManager::SaveLanguageToFile(std::string_view language, std::string_view languageID)
{
    const OptionalText file = FileOf(languageID);
    return file && Files::Write(*file, language);
}

} // namespace VXCore
