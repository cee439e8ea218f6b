/*
 * Passes look-ups to the LocalisationManager it owns, once that is set to the language code which
 * the core reports. Initialise replaces the manager and so drops the loaded languages, while
 * InitializeInGame keeps them and only chooses again.
 */
#include "core/localisation/TextManager.h"

#include "core/facade/CoreAccess.h"
#include "engine/base/Random.h"

namespace VXCore {

void TextManager::Initialise()
{
    m_localisationManager = LocalisationManager();
    InitializeInGame();
}

void TextManager::InitializeInGame()
{
    const Ref<CoreAccess> core = Zuvadiri::Core();
    SetCurrentLanguage(core ? core->DeviceGetLanguageCode() : "");
}

std::string TextManager::Get(std::string_view key) const
{
    return DEBUG_TEST_MISSING_STRINGS ? std::string(DEBUG_MISSING_STRING_TEXT)
                                      : m_localisationManager.GetString(key);
}

std::string TextManager::Get(std::string_view key, int index) const
{
    return DEBUG_TEST_MISSING_STRINGS ? std::string(DEBUG_MISSING_STRING_TEXT)
                                      : m_localisationManager.GetArrayEntry(key, index);
}

std::string TextManager::GetRandom(std::string_view arrayKey) const
{
    // Goes through Get and not the manager's own random look-up, so that the debug switch blanks
    // these texts too.
    return Get(arrayKey, Random::Range(0, Count(arrayKey)));
}

std::vector<std::string> TextManager::GetAll(std::string_view key) const
{
    // The entries are copied, so the result outlives a change of language, which the span might
    // not.
    const std::span<const std::string> array = m_localisationManager.GetArray(key);
    return { array.begin(), array.end() };
}

} // namespace VXCore
