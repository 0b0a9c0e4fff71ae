/*
 * Ties the gold count to the fight-end signal of the hero's ItemController, from the subscription
 * in Run to Unhook, which both endings go through.
 */
#include "src/items/usable/MoneyBoxController.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/core/data/ItemDescription.h"
#include "src/items/usable/ItemController.h"
#include "src/shop/GoldController.h"

namespace items {

void MoneyBoxController::Run() {
  itemController_ = GetComponent<ItemController>();
  goldController_ = GetComponent<shop::GoldController>();
  if (itemController_) handler_ = itemController_->onFightEnd().Subscribe([this] { OnFightEnd(); });
}

void MoneyBoxController::OnFightEnd() {
  if (itemDescription_) curGoldCount_ += itemDescription_->value;
}

// With a value of 5 and three fights heard, 15 is handed over. Paying comes before Unhook, which
// destroys the component.
void MoneyBoxController::Stop() {
  if (goldController_) goldController_->SetGold(curGoldCount_, curGoldCount_);
  Unhook();
}

void MoneyBoxController::Delete() { Unhook(); }

void MoneyBoxController::Unhook() {
  // The subscribed lambda holds this, so it has to go before the component does; 0 marks no
  // subscription.
  if (itemController_ && handler_) itemController_->onFightEnd().Unsubscribe(handler_);
  handler_ = 0;
  engine::Destroy(*this);
}

}  // namespace items
