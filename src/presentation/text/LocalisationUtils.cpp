/*
 * Looks up localised texts and fills their placeholders for prices, stat names and dollar amounts.
 * Lookups go through `GetLocalisedText`, which chooses its source anew on each call, so texts come
 * from the service as soon as it exists. An integer price is formatted in two passes: the number
 * first, then the pattern around it whose key the config holds.
 */
#include "presentation/text/LocalisationUtils.h"

#include "core/facade/Vexmoor.h"
#include "core/facade/Zuvadiri.h"
#include "core/localisation/MoneyText.h"
#include "core/localisation/TextManager.h"
#include "levels/data/ConfigParams.h"
#include "presentation/text/LocalisationKeys.h"

namespace LocalisationUtils {
namespace {

std::string FormatPrice(const FormatArgument& price)
{
    return GetLocalisedText(
        ConfigParams::Instance()->localisationSettings.pricingFormatKey, { price });
}

} // namespace

std::string GetLocalisedText(std::string_view key, const std::vector<FormatArgument>& formatting)
{
    const std::string format = VXCore::Zuvadiri::Localisation() ? Vexmoor::GetLocalisedText(key)
                                                                : GetTextManager().Get(key);
    return formatting.empty() ? format : FormatTextList(format, formatting);
}

std::string GetLocalisedItemPrice(int price)
{
    return FormatPrice(VXCore::WriteMoney(price, GetLocalisedText(VXCore::MONEY_FORMAT_KEY)));
}

std::string GetLocalisedItemPrice(std::string_view price)
{
    return FormatPrice(price);
}

std::string GetLocalisedStatName(StatType stat)
{
    return GetLocalisedText("Stats." + EnumName(stat));
}

const VXCore::TextManager& GetTextManager()
{
    // Made on the first call and never deleted, so the returned reference stays valid until the
    // program ends.
    static VXCore::TextManager* s_textManager = nullptr;
    if (!s_textManager) {
        s_textManager = new VXCore::TextManager;
        s_textManager->Initialise();
    }
    return *s_textManager;
}

} // namespace LocalisationUtils

std::string GameUtils::FormatValueToDollarString(int input)
{
    using LocalisationUtils::GetLocalisedText;
    // The number is written out first because the dollar text takes it as a ready-made string.
    const std::string number =
        ToText(input, GetLocalisedText(LocalisationKeys::Generic_MoneyFormat));
    return GetLocalisedText(LocalisationKeys::Game_DollarFormat, { number });
}
