/*
 * Reads and writes text keys as plain strings, checking each non-empty key against the default
 * language as it is read.
 */
#include "core/localisation/TextKey.h"

#include "core/localisation/LocalisationManager.h"

#include <fmt/core.h>

using VXCore::LocalisationManager;

bool TextKey::Exists(std::string_view key)
{
    // Built on the first call and then kept, so the check does not depend on the player's
    // language.
    static const LocalisationManager defaultLanguage = [] {
        LocalisationManager manager;
        manager.SetLanguage(LocalisationManager::DEFAULT_LANGUAGE);
        return manager;
    }();
    return defaultLanguage.HasText(key);
}

void FieldCodec<TextKey>::Read(TextKey& field, const FieldReader& reader)
{
    const std::string& key = reader.Text();
    if (!key.empty() && !TextKey::Exists(key)) {
        reader.Fail(fmt::format("the default language has no text \"{}\"", key));
    }
    field = key;
}

Json FieldCodec<TextKey>::Write(const TextKey& field)
{
    return static_cast<const std::string&>(field);
}
