/*
 * Turns a dialogue's key into text, first writing it with dots, so that "shop/greeting" is looked
 * up as "shop.greeting". The service is checked for on each call, so texts come from it as soon as
 * it exists.
 */
#include "levels/dialogue/DialogueUtility.h"

#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"
#include "core/localisation/TextManager.h"
#include "engine/base/Strings.h"
#include "presentation/text/LocalisationUtils.h"

namespace DialogueUtility {

std::string GetLocalised(std::string_view key)
{
    const std::string path = Strings::Replace(key, "/", ".");
    return VXCore::Zuvadiri::Localisation() ? Vexmoor::GetLocalisedText(path)
                                            : GetTextManager().Get(path);
}

const VXCore::TextManager& GetTextManager()
{
    return LocalisationUtils::GetTextManager();
}

} // namespace DialogueUtility
