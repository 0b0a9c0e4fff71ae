/*
 * Keeps a slot's icon and tooltip in step with its spell. Assign is the only place that changes
 * spellInfo_, and it derives the icon and both tooltip keys from that record, with null giving an
 * empty slot. The border and block marks do not depend on the spell and exclude each other. A
 * click passes spellType_ to the chooser panel, which is looked up at that moment.
 */
#include "src/hud/SlotController.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/SkillDescription.h"
#include "engine/Singleton.h"
#include "src/hud/ChoseSkillPanelController.h"
#include "src/hud/CooldownFill.h"
#include "src/hud/HotKeyController.h"
#include "src/hud/SkillViewController.h"
#include "src/skills/core/UISpellInfo.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace hud {

void SlotController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Icon", &SlotController::icon_);
  t.Widget("Block", &SlotController::blockImage_);
  t.Widget("Border", &SlotController::skillBorder_);
  t.Widget("HotKey", &SlotController::hotKey_);
  t.Widget("Cooldown", &SlotController::cooldown_);
  t.Widget("CdLabel", &SlotController::cdLabel_);
  t.Click("", &SlotController::ShowPanel);
}

void SlotController::ShowPanel() {
  if (ChoseSkillPanelController* chooser = engine::Singleton<ChoseSkillPanelController>::Get()) chooser->ShowPanel(spellType_);
}

void SlotController::Awake() {
  tooltip_ = &gameObject().AddComponent<ui::HeroInfoTooltip>();
  HideMarks();
  // Comes after the tooltip is added, because emptying the slot also clears the tooltip's keys.
  Assign(nullptr);
}

void SlotController::Assign(const skills::UISpellInfo* info) {
  spellInfo_ = info;
  if (ui::HeroInfoTooltip* tip = tooltip_.get()) {
    // A tooltip left open would still belong to the previous spell.
    tip->HideTooltip();
    tip->SetHeaderLocalizationKey(info ? info->nameLocalizationKey : std::string());
    tip->SetTooltipLocalizationKey(info ? info->descriptionLocalizationKey : std::string());
  }
  engine::Image* image = icon_.get();
  if (!image) return;
  // A spell record may come without a skillDescription, so both pointers are checked before the
  // icon name is read.
  const skills::SkillDescription* description = info ? info->skillDescription : nullptr;
  image->set_sprite(description ? description->icon : std::string());
  image->gameObject().SetActive(info != nullptr);
}

void SlotController::ShowSkillBorder() {
  if (skillBorder_) skillBorder_->SetActive(true);
  if (blockImage_) blockImage_->SetActive(false);
}

void SlotController::ShowBlockImage() {
  if (skillBorder_) skillBorder_->SetActive(false);
  if (blockImage_) blockImage_->SetActive(true);
}

void SlotController::HideMarks() {
  if (skillBorder_) skillBorder_->SetActive(false);
  if (blockImage_) blockImage_->SetActive(false);
}

}  // namespace hud
