/*
 * Keeps the panel's visibility and its currency's open flag in step: Show and Hide set both
 * together. Awake starts the panel hidden and subscribes Show to the failure event, while the
 * to-shop press publishes the shop's event and then hides.
 */
#include "src/shop/NotEnoughPanel.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Listen.h"
#include "engine/ui/WidgetTable.h"

namespace shop {

void NotEnoughPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &NotEnoughPanel::canvasGroup_);
  t.Click("frame/closeButton", &NotEnoughPanel::Hide);
}

void NotEnoughPanel::Awake() {
  canvasGroup_->SetShown(false);
  if (engine::Transform* toShop = transform().Find("frame/toShopButton")) {
    if (auto* button = toShop->gameObject().GetComponent<engine::Button>()) {
      engine::Listen(button->onClick(), this, &NotEnoughPanel::OnToShopClick);
    }
  }
  SubscribeFailure(subs_);
}

void NotEnoughPanel::OnDestroy() {
  subs_.Clear();
  // The flag outlives the panel, so destroying a shown one must clear it, or IsOpen would stay
  // true.
  if (canvasGroup_ && canvasGroup_->shown()) OpenFlag() = false;
}

void NotEnoughPanel::Show() {
  canvasGroup_->SetShown(true);
  OpenFlag() = true;
}

void NotEnoughPanel::Hide() {
  canvasGroup_->SetShown(false);
  OpenFlag() = false;
}

bool NotEnoughPanel::isShown() const { return canvasGroup_->shown(); }

void NotEnoughPanel::OnToShopClick() {
  PublishToShop();
  Hide();
}

}  // namespace shop
