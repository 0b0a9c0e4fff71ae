/*
 * Keeps the authored sprite and colours from Awake so that the button can go grey and come back,
 * and prints the energy cost of a run on it. Awake and the closing of the game-mode panel start
 * the same routine, which waits a frame, picks the source of the cost and writes it to the text
 * and its shadow.
 */
#include "src/ui/modes/PlayButtonUI.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/Energy.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/run/GameModeController.h"

namespace ui {

void PlayButtonUI::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &PlayButtonUI::bg_);
  t.Widget("Label", &PlayButtonUI::text_);
  t.Widget("Glow", &PlayButtonUI::glow_);
  t.Widget("EnergyCost/Icon", &PlayButtonUI::energy_);
  t.Widget("EnergyCost/Shadow", &PlayButtonUI::energyCostTextShadow_);
  t.Widget("EnergyCost/Text", &PlayButtonUI::energyCostText_);
}

// What is captured here is what SetColored puts back, so the capture has to come before the first
// SetGray.
void PlayButtonUI::Awake() {
  // the authored look is the normal one
  normalSprite_ = bg_->sprite();
  normalBgColor_ = bg_->color();
  normalColor_ = text_->color();
  // the decorations lie over the button; clicks on them are the button's
  energy_->set_raycastTarget(false);
  if (auto* glow = glow_->GetComponent<engine::Image>()) glow->set_raycastTarget(false);
  // The mode chosen in the game-mode panel may have its own cost.
  subs_.Add<modes::OnGameModeCloseClick>(this, &PlayButtonUI::SetEnergyCost);
  StartCoroutine(WaitAndUpdateEnergyCost());
}

void PlayButtonUI::Start() {
  if (engine::Singleton<backend::Energy>::Get()) return;
  // without a cost line the label takes the middle of the button
  auto* label = text_->gameObject().GetComponent<engine::RectTransform>();
  label->set_anchoredPosition({label->anchoredPosition().x, 20});
}

void PlayButtonUI::SetEnergyCost() { StartCoroutine(WaitAndUpdateEnergyCost()); }

engine::Routine PlayButtonUI::WaitAndUpdateEnergyCost() {
  // The mode and the cost are read a frame later, so a mode set during the current frame already
  // counts.
  co_await engine::NextFrame{};
  int cost = 0;
  const backend::Energy* energy = engine::Singleton<backend::Energy>::Get();
  const modes::SurvivalModeController* survival = engine::Singleton<modes::SurvivalModeController>::Get();
  // Survival mode without its controller falls through to the energy keeper's cost.
  if (run::GameModeController::GetMode() == run::GameModeType::survival && survival) {
    cost = survival->GetEnergyCost();
  } else if (energy) {
    cost = energy->GetEnergyCost();
  } else {
    energy_->gameObject().SetActive(false);
    energyCostText_->set_text("");
    energyCostTextShadow_->set_text("");
    co_return;
  }
  // A cost of 5 gives "<size=45>x</size>5": the tag sizes only the x, and the digits keep the
  // text's own size.
  const std::string line = "<size=45>x</size>" + std::to_string(cost);
  energyCostText_->set_text(line);
  energyCostTextShadow_->set_text(line);
}

void PlayButtonUI::SetGray() {
  gray_ = true;
  bg_->set_sprite(graySprite);
  bg_->set_color(grayBgColor);
  text_->set_color(grayColor);
  glow_->SetActive(false);
  energy_->set_color(grayColor);
}

void PlayButtonUI::SetColored() {
  gray_ = false;
  bg_->set_sprite(normalSprite_);
  bg_->set_color(normalBgColor_);
  text_->set_color(normalColor_);
  glow_->SetActive(true);
  // The icon's authored colour is not captured; white leaves its picture untinted.
  energy_->set_color(engine::Color{1, 1, 1, 1});
}

const std::string& PlayButtonUI::energyCostText() const { return energyCostText_->text(); }

}  // namespace ui
