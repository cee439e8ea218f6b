#pragma once

#include "core/localisation/LocalisationManager.h"
#include "engine/base/Ref.h"

namespace VXCore {

/// Turns text keys into the player's language.
class TextManager : public Tracked {
public:
    static constexpr std::string_view DEBUG_MISSING_STRING_TEXT = "_0_";
    /// Blanks out every text that is looked up, so that those which are not stand out.
    static inline bool DEBUG_TEST_MISSING_STRINGS = false;

    /// Starts afresh, in the device's language.
    void Initialise();
    /// Switches to the device's language.
    void InitializeInGame();

    std::string Get(std::string_view key) const;
    std::string Get(std::string_view key, int index) const;
    std::string GetRandom(std::string_view arrayKey) const;
    int Count(std::string_view key) const { return m_localisationManager.GetArrayCount(key); }
    std::vector<std::string> GetAll(std::string_view key) const;
    /// Looks at the top level only.
    bool Contains(std::string_view key) const { return m_localisationManager.ContainsKey(key); }

    void SetCurrentLanguage(std::string_view deviceLanguage)
    {
        m_localisationManager.SetLanguage(deviceLanguage);
    }
    const std::string& GetCurrentLanguage() const { return m_localisationManager.GetLanguage(); }

private:
    LocalisationManager m_localisationManager;
};

} // namespace VXCore
