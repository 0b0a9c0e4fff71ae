/*
 * Drives a pooled bar from the mob it was given. SetMobHealth stores the mob and places the bar;
 * after that LateUpdate moves it, times out an absent mob, hides or fills the bar and picks a new
 * look when the mob's level changes. Level-up events lead to the same ChooseLook. The level panel
 * leaves the bar's hierarchy for the numbers layer, so placement, active state, alpha and
 * destruction are passed on to it by hand.
 */
#include "src/hud/MobHealthBar.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "src/hud/MobBuffPanel.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace hud {

namespace {
constexpr engine::Color kLevelBadgeColor{0.08f, 0.06f, 0.1f, 0.9f};
}  // namespace

void MobHealthBar::Awake() {
  HealthBar::Awake();
  engine::UiBuilder buffs = engine::UiBuilder(content()).Child("buffPanel");
  buffs.Anchor({{0.5f, 1}, {0.5f, 1}, {0.5f, 0}}).Size(engine::Vector2(kWidth * 2, 20)).At(engine::Vector2(0, 4))
      .Row(2, engine::TextAnchor::LowerCenter);
  buffPanel_ = &buffs.object().AddComponent<MobBuffPanel>();
  subs_.Add<core::PlayerLevelUpEvent>(this, &MobHealthBar::OnLevelUp);
  // The bar's size, so that the level text keeps its place beside the bar.
  engine::UiBuilder panel("levelPanel", &transform());
  panel.Size(engine::Vector2(kWidth, kBarHeight)).Group();
  levelPanel_ = &panel.rect();
  levelGroup_ = panel.object().GetComponent<engine::CanvasGroup>();
  panel.Child("badge").Anchor({{0, 0.5f}, {0, 0.5f}, {1, 0.5f}}).Size(engine::Vector2(34, 24)).At(engine::Vector2(-2, 0))
      .Image("MobLevelBadge", kLevelBadgeColor);
  if (engine::Text* text = level()) text->transform().SetParent(levelPanel_.get(), false);
}

void MobHealthBar::OnDestroy() {
  // On the numbers layer the panel is no child of the bar.
  if (engine::RectTransform* panel = levelPanel_.get()) engine::Destroy(panel->gameObject());
}

// The event carries the hero's new level before the hero's own count has it.
void MobHealthBar::OnLevelUp(core::PlayerLevelUpEventArgs* args) {
  if (gameObject().activeInHierarchy() && levelBorders_) ChooseLook(args->level);
}

// The level is stored first because ChooseLook and Apply read it. With no game manager or current
// player the hero counts as level 0, so with a border of 5 a mob of level 5 can already look high.
void MobHealthBar::SetBar(int level) {
  mobLevel_ = level;
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  ChooseLook(director && director->GetCurrentPlayer() ? director->GetCurrentPlayerLevel() : 0);
}

// With both differences at 5, hero 12 against mob 17 is high; against mob 16 it is low, since the
// hero is above 11. Hero 8 against mob 3 is low, and against mob 4 regular.
void MobHealthBar::ChooseLook(int heroLevel) {
  const MobLevelBorders& borders = *levelBorders_;
  look_ = Look::regular;
  if (!useRegularBar_ && run::GameModeController::GetMode() != run::GameModeType::time) {
    // The danger comes first: a mob far above a strong hero still looks dangerous.
    if (mobLevel_ - heroLevel >= borders.highLevelDifference) {
      look_ = Look::high;
    } else if (heroLevel > 11 || heroLevel - mobLevel_ >= borders.lowLevelDifference) {
      look_ = Look::low;
    }
  }
  Apply(look_ == Look::high ? borders.high : look_ == Look::low ? borders.low : borders.regular);
}

void MobHealthBar::Apply(const MobLevelBorders::Look& look) {
  SetHpBarSprite(look.sprite);
  SetLevel(mobLevel_, look.color);
}

void MobHealthBar::SetMobHealth(player::MobHealth& health) {
  health_ = &health;
  timeToHide_ = 0;
  // A pooled bar comes back from another mob: its icons were that mob's.
  if (MobBuffPanel* buffs = buffPanel_.get()) buffs->Clear();
  if (engine::RectTransform* panel = levelPanel_.get()) ui::WorldCanvasDrawer::Get().AddToNumbers(*panel);
  Place();
}

void MobHealthBar::OnEnable() {
  // A bar enabled before it has a mob has nowhere to stand; SetMobHealth places it later.
  if (!health_) return;
  if (engine::RectTransform* panel = levelPanel_.get()) panel->gameObject().SetActive(true);
  Place();
}

void MobHealthBar::OnDisable() {
  if (engine::RectTransform* panel = levelPanel_.get()) panel->gameObject().SetActive(false);
}

void MobHealthBar::Place() {
  if (const player::MobHealth* health = health_.get()) PlaceAt(health->GetHpBarPoint(), levelPanel_.get());
}

void MobHealthBar::LateUpdate() {
  Follow();
  const engine::CanvasGroup* group = canvasGroup();
  // On the numbers layer the panel is outside the bar, so the bar's fade does not reach it and the
  // alpha is copied each frame.
  if (engine::CanvasGroup* badge = levelGroup_.get(); badge && group) badge->set_alpha(group->alpha());
}

void MobHealthBar::Follow() {
  player::MobHealth* health = health_.get();
  if (!health) {
    Hide();
    return;
  }
  Place();
  if (health->gameObject().activeInHierarchy()) {
    // Only an unbroken absence counts: a frame with the mob active starts the time again from 0.
    timeToHide_ = 0;
  } else if ((timeToHide_ += engine::Time::deltaTime()) > kTimeToHide) {
    timeToHide_ = 0;
    health->HideHpBar();
  }
  // Read after the HideHpBar call above, so that a timeout can hide the bar in the same frame.
  if (health->isDead() || !health->isHpBarShown()) {
    Hide();
    return;
  }
  ShowHp();
  SetFilling(health->GetCurrentHealthPercent());
  // The level changes rarely: the look is chosen only then.
  if (const int level = health->GetLevel(); level != mobLevel_) SetBar(level);
}

}  // namespace hud
