#include "src/perks/ApplyPerkPanel.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/dungeon/DoorEvents.h"
#include "src/perks/PerkApplyEvent.h"
#include "src/ui/widgets/BannerSlide.h"

namespace perks {

void ApplyPerkPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ApplyPerkPanel::canvasGroup_);
  t.Widget("Name", &ApplyPerkPanel::perkName_);
  t.Widget("Description", &ApplyPerkPanel::perkDescription_);
}

void ApplyPerkPanel::Awake() {
  HideNow();
  subs_.Add<PerkApplyEvent>(this, &ApplyPerkPanel::OnPerkApply);
  subs_.Add<dungeon::OnDoorEnterEvent>(this, &ApplyPerkPanel::HideNow);
}

void ApplyPerkPanel::OnDestroy() {
  if (slide_) slide_->Kill();
}

void ApplyPerkPanel::OnPerkApply(const PerkApplyEventArgs& args) {
  if (args.isNew) Show(args.effectName, args.effectDescription);
}

void ApplyPerkPanel::Show(const std::string& nameTerm, const std::string& descriptionTerm) {
  if (engine::Text* text = perkName_.get()) text->set_text(engine::Localization::Translate(nameTerm));
  if (engine::Text* text = perkDescription_.get()) text->set_text(engine::Localization::Translate(descriptionTerm));
  if (delay_) StopCoroutine(delay_);
  delay_ = StartCoroutine(SlideLater());
}

engine::Routine ApplyPerkPanel::SlideLater() {
  co_await engine::WaitForSeconds{kDelay};
  delay_ = {};
  Slide();
}

void ApplyPerkPanel::Slide() {
  if (slide_) slide_->Kill();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(1);
  slide_ = ui::BannerSlide::Play(gameObject(), [this] { HideNow(); });
}

void ApplyPerkPanel::HideNow() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(0);
}

bool ApplyPerkPanel::isShown() const { return canvasGroup_ && canvasGroup_->alpha() > 0; }

}  // namespace perks
