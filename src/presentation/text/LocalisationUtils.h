#pragma once

#include "engine/base/TextFormat.h"
#include "levels/data/ShopItemData.h"

namespace VXCore {
class TextManager;
}

/// The texts of prices and stats. They also work before the localisation service has started, as
/// in a stage's scene that is opened by itself.
namespace LocalisationUtils {

/// With no `formatting` the text is given as it stands, placeholders and all.
std::string GetLocalisedText(
    std::string_view key, const std::vector<FormatArgument>& formatting = {});
std::string GetLocalisedItemPrice(int price);
std::string GetLocalisedItemPrice(std::string_view price);
std::string GetLocalisedStatName(StatType stat);

/// What stands in for the service.
const VXCore::TextManager& GetTextManager();

} // namespace LocalisationUtils

namespace GameUtils {

/// As in "$1,250".
std::string FormatValueToDollarString(int input);

} // namespace GameUtils
