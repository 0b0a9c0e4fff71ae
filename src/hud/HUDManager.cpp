#include "src/hud/HUDManager.h"

#include <algorithm>
#include <string>

#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/StartLvlTooltipController.h"
#include "src/run/SceneChanger.h"

namespace hud {

void HUDManager::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &HUDManager::canvasAnimatorGroup_);
  t.Widget("SafeArea/StartLvlTooltip", &HUDManager::startLvlTooltipController_);
  t.Widget("SafeArea/Experience/Fill", &HUDManager::experienceBar_);
  t.Widget("SafeArea/Experience/Level", &HUDManager::levelText_);
}

void HUDManager::SetExperience(float fraction) {
  if (engine::Image* bar = experienceBar_.get()) bar->set_fillAmount(fraction);
}

void HUDManager::SetLevel(int level) {
  if (engine::Text* text = levelText_.get()) text->set_text(engine::Localization::Translate("tkLvl") + " " + std::to_string(level));
}

void HUDManager::ShowLoadWindow(bool show, bool, int) {
  if (engine::CanvasGroup* group = canvasAnimatorGroup_.get()) group->set_alpha(1.0f);
  // Showing draws the current world's picture on the cross-scene loading panel, which this HUD
  // does not own; hiding hands the end of the loading screen to the fader.
  if (show) return;
  if (run::SceneChanger* fader = engine::Singleton<run::SceneChanger>::Get()) fader->EndLoadScreen();
}

const HUDManager::BossBar* HUDManager::FindBar(int number) const {
  auto it = std::find_if(bossBars_.begin(), bossBars_.end(), [number](const BossBar& b) { return b.number == number; });
  return it == bossBars_.end() ? nullptr : &*it;
}

HUDManager::BossBar& HUDManager::Bar(int number) {
  auto it = std::find_if(bossBars_.begin(), bossBars_.end(), [number](const BossBar& b) { return b.number == number; });
  if (it != bossBars_.end()) return *it;
  return bossBars_.emplace_back(BossBar{number, 1.0f, 1.0f});
}

void HUDManager::SetFillAmountBar(float value, int number) {
  BossBar& bar = Bar(number);
  bar.hp = value;
  bar.damage = std::max(bar.damage, value);
}

void HUDManager::SetDamageBar(float value, int number) {
  BossBar& bar = Bar(number);
  if (bar.damage > bar.hp) bar.damage = std::max(bar.hp, bar.damage - value);
}

float HUDManager::GetBossHpFill(int number) const {
  const BossBar* bar = FindBar(number);
  return bar ? bar->hp : 1.0f;
}

float HUDManager::GetBossDamageFill(int number) const {
  const BossBar* bar = FindBar(number);
  return bar ? bar->damage : 1.0f;
}

}  // namespace hud
