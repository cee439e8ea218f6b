#pragma once

#include "core/facade/Zuvadiri.h"

#include <string>
#include <string_view>

namespace VXCore {

/// The area of localised texts. With no manager behind it every text is missing.
class LocalisationAccess : public Tracked {
public:
    explicit LocalisationAccess(Ref<TextManager> textManager = {}) : m_textManager(textManager) { }

    std::string GetLocalisedString(std::string_view key) const;
    void SetCurrentLanguage(std::string_view deviceLanguage);
    std::string GetCurrentLanguage() const;

private:
    Ref<TextManager> m_textManager;
};

} // namespace VXCore
