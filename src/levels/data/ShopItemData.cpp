/*
 * Resolves an item's display name from its text key.
 */
#include "levels/data/ShopItemData.h"

#include "core/facade/Vexmoor.h"

std::string ShopItemData::localisedName() const
{
    return Vexmoor::GetLocalisedText(nameLocId);
}
