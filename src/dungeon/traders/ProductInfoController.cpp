/*
 * Connects one product entry to its widgets and gives it the helpers it works through. BindWidgets
 * maps child paths to the entry's fields; Awake then makes sure a purchase controller is there and
 * adds the component that draws the selection. Awake reads the bound widgets, so the binding has
 * to be done before it runs.
 */
#include "src/dungeon/traders/ProductInfoController.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/dungeon/traders/PurchaseController.h"
#include "src/shop/ShopSlotSelect.h"

namespace dungeon {

void ProductInfoController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Icon", &ProductInfoController::prodImage);
  t.Widget("Name", &ProductInfoController::header);
  t.Widget("Description", &ProductInfoController::description);
  t.Widget("BuyButton/Price", &ProductInfoController::priceText);
  t.Widget("BuyButton/Coin", &ProductInfoController::coinImg);
  t.Widget("BuyButton", &ProductInfoController::purchaseButton);
  t.Widget("InventoryFull", &ProductInfoController::inventoryFullTooltip);
  t.Widget("RegularFrame", &ProductInfoController::regularFrame);
  t.Widget("RareFrame", &ProductInfoController::rareFrame);
  t.Widget("Bought", &ProductInfoController::hower);
  t.Widget("SelectFrame", &ProductInfoController::selectFrame_);
  t.Widget("SelectHighlight", &ProductInfoController::selectHighlight_);
}

void ProductInfoController::Awake() {
  purchaseController = GetComponent<PurchaseController>();
  // An entry that already carries a purchase controller keeps it, so two of them don't end up
  // answering the same button.
  if (!purchaseController) purchaseController = &gameObject().AddComponent<PurchaseController>();
  shopSlotSelect = &gameObject().AddComponent<shop::ShopSlotSelect>();
  shopSlotSelect->Set(selectFrame_.get(), selectHighlight_.get(), coinImg.get(), priceText.get());
}

}  // namespace dungeon
