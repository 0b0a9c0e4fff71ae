/*
 * Drives one place in the gems box through two images, the outline and the gem. SetGem prepares
 * the gem picture hidden, and ShowGem reveals it later.
 */
#include "src/eventmodes/miner/GemSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"

namespace eventmodes::miner {

void GemSlot::BindWidgets(engine::WidgetTable& t) {
  using P = GemSlot;
  t.Widget("", &P::rectTransform_);
  t.Widget("slotImage", &P::slotImage_);
  t.Widget("gemImage", &P::gemImage_);
}

void GemSlot::SetTransform(engine::Vector2 anchoredPosition, float rotation) {
  rectTransform_->set_anchoredPosition(anchoredPosition);
  rectTransform_->set_localEulerAngles({0.0f, 0.0f, rotation});
}

void GemSlot::SetSlot(const std::string& sprite) {
  // Shows the outline again in case HideSlot turned it off earlier.
  slotImage_->gameObject().SetActive(true);
  slotImage_->set_sprite(sprite);
  slotImage_->SetNativeSize();
}

void GemSlot::HideSlot() { slotImage_->gameObject().SetActive(false); }

void GemSlot::SetGem(const std::string& sprite) {
  gemImage_->set_sprite(sprite);
  gemImage_->SetNativeSize();
  // Setting a gem hides it again, so ShowGem has to come after SetGem.
  gemImage_->gameObject().SetActive(false);
}

void GemSlot::ShowGem() { gemImage_->gameObject().SetActive(true); }

bool GemSlot::IsGemShown() const { return gemImage_->gameObject().activeSelf(); }

}  // namespace eventmodes::miner
