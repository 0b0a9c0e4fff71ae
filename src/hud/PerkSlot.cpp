/*
 * Holds one perk's icon and description and fades and scales the slot in on request. The canvas
 * group carries the visibility and the content object the scale, so Hide and PlayAnimation work on
 * the same alpha and share animation_ as the one running sequence. Missing widgets are tolerated
 * throughout.
 */
#include "src/hud/PerkSlot.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/widgets/PopupAnimation.h"

namespace hud {

void PerkSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PerkSlot::canvasGroup_);
  t.Widget("Content", &PerkSlot::content_);
  t.Widget("Content/Icon", &PerkSlot::image_);
  t.Click("Content/Icon", &PerkSlot::OnClick);
  t.Widget("Description", &PerkSlot::popupAnimation_);
  t.Widget("Description/Text", &PerkSlot::description_);
}

void PerkSlot::Awake() {
  // Taken before the first pop-in changes the content's scale, as PlayAnimation passes it on as
  // the size to end at.
  if (engine::Transform* content = content_.get()) scale_ = content->localScale().x;
  // The description waits closed for a tap.
  if (ui::PopupAnimation* popup = popupAnimation_.get()) popup->transform().set_localScale(engine::Vector3(0.0f));
}

void PerkSlot::OnClick() {
  if (ui::PopupAnimation* popup = popupAnimation_.get()) popup->ShowAnimation();
}

void PerkSlot::SetImage(const std::string& sprite) {
  if (engine::Image* image = image_.get()) image->set_sprite(sprite);
}

const std::string& PerkSlot::GetSprite() const {
  // The function returns a reference, so the fallback has to be a static that outlives the call.
  static const std::string kNone;
  const engine::Image* image = image_.get();
  return image ? image->sprite() : kNone;
}

void PerkSlot::SetDescription(const std::string& term) {
  engine::GameObject* text = description_.get();
  if (!text) return;
  engine::LocalizedText* localized = text->GetComponent<engine::LocalizedText>();
  // Added on first use and found again by later calls, so the text carries one component whose
  // term is replaced.
  if (!localized) localized = &text->AddComponent<engine::LocalizedText>();
  localized->SetTerm(term);
}

std::string PerkSlot::descriptionTerm() const {
  const engine::GameObject* text = description_.get();
  const engine::LocalizedText* localized = text ? text->GetComponent<engine::LocalizedText>() : nullptr;
  return localized ? localized->term() : std::string();
}

void PerkSlot::Hide() {
  // Killed before the alpha is cleared, or a running pop-in would fade the slot back in. The
  // object itself stays active.
  if (animation_) animation_->Kill();
  animation_.reset();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(0);
}

void PerkSlot::PlayAnimation() {
  engine::CanvasGroup* group = canvasGroup_.get();
  engine::Transform* content = content_.get();
  if (!group || !content) return;
  // Replacing the pointer alone might leave the old sequence running on the same group and
  // content.
  if (animation_) animation_->Kill();
  animation_ = PopIn(*group, *content, look_, scale_);
}

}  // namespace hud
