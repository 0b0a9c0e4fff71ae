#include "src/shop/NotEnoughCrystalsPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/shop/CrystalsEvents.h"

namespace shop {

void NotEnoughCrystalsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &NotEnoughCrystalsPanel::canvasGroup_);
  t.Click("frame/closeButton", &NotEnoughCrystalsPanel::Hide);
}

void NotEnoughCrystalsPanel::Awake() {
  canvasGroup_->SetShown(false);
  subs_.Add<OnPurchaseForCrystalsFailEvent>(this, &NotEnoughCrystalsPanel::Show);
}

void NotEnoughCrystalsPanel::OnDestroy() {
  if (canvasGroup_ && canvasGroup_->shown()) engine::ClientStatic<State>().isOpen = false;
}

void NotEnoughCrystalsPanel::Show() {
  canvasGroup_->SetShown(true);
  engine::ClientStatic<State>().isOpen = true;
}

void NotEnoughCrystalsPanel::Hide() {
  canvasGroup_->SetShown(false);
  engine::ClientStatic<State>().isOpen = false;
}

}  // namespace shop
