/*
 * Shows one of three pictures in the free reward slot and tells by name which is on.
 */
#include "src/shop/FreeRewardImages.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"

namespace shop {

void FreeRewardImages::BindWidgets(engine::WidgetTable& t) {
  t.Widget("gold", &FreeRewardImages::gold_);
  t.Widget("crystals", &FreeRewardImages::crystals_);
  t.Widget("chest", &FreeRewardImages::chest_);
}

// Sets all three objects each time, so the previous picture goes off without being remembered.
void FreeRewardImages::Show(bool gold, bool crystals, bool chest) {
  gold_->SetActive(gold);
  crystals_->SetActive(crystals);
  chest_->SetActive(chest);
}

std::string FreeRewardImages::shown() const {
  if (gold_->activeSelf()) return "gold";
  if (crystals_->activeSelf()) return "crystals";
  if (chest_->activeSelf()) return "chest";
  return "";
}

}  // namespace shop
