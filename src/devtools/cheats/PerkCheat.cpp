/*
 * Applies a level-up effect to the local hero when its button is pressed. SetEffect supplies the
 * entry and icon, and Awake hooks the click. OnClick applies the effect, then the passive skill if
 * one is set, then passes the entry to LevelupPanelController.
 */
#include "src/devtools/cheats/PerkCheat.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/perks/LevelupPanelController.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"
#include "src/ui/widgets/SButton.h"

namespace devtools {

void PerkCheat::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PerkCheat::button_);
  t.Widget("icon", &PerkCheat::icon_);
}

void PerkCheat::Awake() {
  if (button_) subscription_ = button_->OnButtonClicked().Subscribe([this] { OnClick(); });
}

void PerkCheat::OnDestroy() {
  if (button_ && subscription_) button_->OnButtonClicked().Unsubscribe(subscription_);
  subscription_ = 0;
}

void PerkCheat::SetEffect(const core::LevelUpEffect& entry) {
  // Only the address is kept, so the entry must outlive the button.
  buttonEffect_ = &entry;
  if (icon_) icon_->set_sprite(entry.icon);
}

void PerkCheat::OnClick() {
  // The scene's own director only: asking the menu for one would make a stand-in.
  const auto* director = engine::Singleton<run::GameManager>::Get();
  engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  // A press before SetEffect, or on an entry without stats, also does nothing.
  if (!hero || !buttonEffect_ || !buttonEffect_->stats) return;
  buttonEffect_->stats->Apply(*hero, nullptr, nullptr, std::any());
  if (passiveSpellId_ != 0) {
    if (auto* skills = hero->GetComponent<skills::SkillController>()) skills->ApplyPassiveSkill(passiveSpellId_);
  }
  perks::LevelupPanelController::ApplyCheatPerk(*buttonEffect_);
}

}  // namespace devtools
