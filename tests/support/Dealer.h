#pragma once

#include "engine/base/Ref.h"

#include <string_view>

class ProjectObjectCustomisationUiItem;
class SellingItemController;

/// What a player does by touch in the pricing and selling stages. Each action runs its frames.
namespace Dealer {

/// Whether there is a price tag, and the camera has settled on it.
bool CanWrite();
/// One digit to a box from the left, each in a single stroke. A blank leaves its box alone.
void WritePrice(std::string_view digits);

/// The first on the shelves that the customer would take, or else would turn down.
Ref<SellingItemController> FindShelfItem(bool isCorrect);
/// Drags the view along the shelves until the item is in the middle, and lets go at rest.
void SwipeTo(Ref<SellingItemController> item);

/// The first button in the skin shop for a skin that is locked and sold for money.
Ref<ProjectObjectCustomisationUiItem> FindSkinForSale();

} // namespace Dealer
