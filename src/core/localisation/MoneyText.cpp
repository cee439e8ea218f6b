/*
 * Writes money amounts through a localised picture: MoneyText fetches the picture and WriteMoney
 * applies it, catching a FormatError so that a bad picture costs the formatting but not the
 * amount.
 */
#include "core/localisation/MoneyText.h"

#include "core/facade/LocalisationAccess.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace VXCore {

std::string WriteMoney(int64_t amount, std::string_view picture)
{
    try {
        return ToText(amount, picture);
    } catch (const FormatError& failure) {
        Log::Error("The money picture \"{}\" cannot be used: {}", picture, failure.what());
        return ToText(amount);
    }
}

std::string MoneyText(int64_t amount)
{
    const Ref<LocalisationAccess> localisation = Zuvadiri::Localisation();
    return localisation ? WriteMoney(amount, localisation->GetLocalisedString(MONEY_FORMAT_KEY))
                        : ToText(amount);
}

} // namespace VXCore
