/*
 * Puts health bars, countdown bars, damage numbers and tips into the world from pools. Awake loads
 * colours and the cap from the templates and builds a canvas with one layer for bars and one above
 * it for their numbers. Callers take a bar, which is free again once its object is inactive, or
 * call a Show or Add method, which takes a number from its kind's pool and passes it to Place. A
 * pool grows when nothing in it is free, and its entries stay in it. Damage numbers and tips hang
 * under the drawer itself, not under the canvas.
 */
#include "src/ui/WorldCanvasDrawer.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiBuilder.h"
#include "src/hud/DamageUI.h"
#include "src/hud/MobHealthBar.h"
#include "src/hud/PetHealthBar.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/MobType.h"
#include "src/ui/TimerBar.h"
#include "src/ui/WorldCanvasTemplates.h"

namespace ui {

WorldCanvasDrawer& WorldCanvasDrawer::Get() {
  if (WorldCanvasDrawer* found = engine::Singleton<WorldCanvasDrawer>::Get()) return *found;
  return engine::GameObject::Create("WorldCanvasDrawer").AddComponent<WorldCanvasDrawer>();
}

namespace {
// Bars of the three mob kinds, against a common bar's width.
constexpr float kMobBarWidths[] = {1.0f, 1.3f, 1.6f};
// A pet's bar is narrower than a common mob's.
constexpr float kPetBarWidth = 0.7f;
// Far beyond half of any real screen, so IsOnScreen rejects a point set to it.
constexpr float kOffCanvas = -100000.0f;

// Zero size with stretched anchors makes the layer fill its parent, which WorldToAnchored counts
// on when it measures from the centre.
engine::RectTransform& Layer(engine::Transform& canvas, const char* name) {
  return engine::UiBuilder(name, &canvas).Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(0, 0)).rect();
}
}  // namespace

void WorldCanvasDrawer::Awake() {
  hud::DamageUI::ResetShownCount();
  const WorldCanvasTemplates& templates = WorldCanvasTemplates::Get();
  maxDamageBars_ = templates.maxDamageBars;
  dmgBars_.color = templates.damageBar.color;
  skillDmgBars_.color = templates.skillDamageBar.color;
  critDmgBars_.color = templates.critDamage.color;
  tips_.color = templates.damageBar.color;
  noExpTips_.color = templates.noExpTip.color;
  timeTips_.color = templates.addTimeTip.color;
  extraLifeTips_.color = templates.addExtraLifeTip.color;
  engine::DontDestroyOnLoad(gameObject());
  engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("WorldCanvas", &transform());
  canvas.AddComponent<engine::Canvas>().set_sortingOrder(kCanvasOrder);
  // Made first, so that the numbers layer, a later sibling, is drawn over it.
  bars_ = &Layer(canvas.transform(), "Bars");
  barNumbers_ = &Layer(canvas.transform(), "Numbers");
}

// On a 1920 by 1080 screen, a point projected to (1460, 840) gives (500, 300), and the screen's
// centre gives (0, 0).
engine::Vector2 WorldCanvasDrawer::WorldToAnchored(engine::Vector3 world) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return engine::Vector2(kOffCanvas);
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  // A point behind the camera can still project to x and y within the screen, so depth has to be
  // tested.
  if (screen.z <= 0) return engine::Vector2(kOffCanvas);
  // The layers stretch over the canvas, which covers the screen: the screen point less the centre.
  return engine::Vector2(screen.x, screen.y) - engine::Screen::size() * 0.5f;
}

bool WorldCanvasDrawer::IsOnScreen(engine::Vector2 anchored) {
  const engine::Vector2 half = engine::Screen::size() * 0.5f;
  return std::abs(anchored.x) <= half.x && std::abs(anchored.y) <= half.y;
}

void WorldCanvasDrawer::AddToNumbers(engine::RectTransform& panel) {
  if (!barNumbers_) return;
  panel.SetParent(barNumbers_.get(), false);
  panel.set_localScale(engine::Vector3(kBarScale, kBarScale, 1));
}

// An inactive object marks a free bar, and a ref whose bar is gone is skipped but stays listed.
// The returned reference outlives growth of the pool, because the vector holds refs and not the
// bars themselves.
template <class Bar>
Bar& WorldCanvasDrawer::TakeBar(std::vector<engine::Ref<Bar>>& pool, const char* name) {
  for (const engine::Ref<Bar>& bar : pool) {
    if (bar && !bar->gameObject().activeSelf()) {
      bar->gameObject().SetActive(true);
      bar->ShowHp();
      return *bar;
    }
  }
  engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>(name, bars_.get());
  go.transform().set_localScale(engine::Vector3(kBarScale, kBarScale, 1));
  Bar& bar = go.AddComponent<Bar>();
  pool.emplace_back(bar);
  return bar;
}

hud::PlayerHealthBar& WorldCanvasDrawer::TakePlayerBar() { return TakeBar(playerBars_, "PlayerHealthBar"); }

hud::MobHealthBar& WorldCanvasDrawer::TakeMobBar(mobs::MobType type) {
  const auto kind = static_cast<std::size_t>(type);
  // A value past the three pools, or a negative one, which the cast turns into a huge index, is
  // treated as a common mob.
  if (kind >= std::size(mobBars_)) return TakeMobBar(mobs::MobType::common);
  hud::MobHealthBar& bar = TakeBar(mobBars_[kind], "MobHealthBar");
  bar.SetLook(hud::MobHealthBar::kFill, kMobBarWidths[kind]);
  return bar;
}

hud::PetHealthBar& WorldCanvasDrawer::TakePetBar() {
  hud::PetHealthBar& bar = TakeBar(petBars_, "PetHealthBar");
  bar.SetLook(hud::PetHealthBar::kFill, kPetBarWidth);
  return bar;
}

void WorldCanvasDrawer::ReturnBar(hud::HealthBar& bar) { bar.gameObject().SetActive(false); }

// Reuse needs the same layout name as well as an inactive bar, as bars of different layouts share
// one list. Returns null, after logging, when the layout cannot be made or carries no TimerBar.
TimerBar* WorldCanvasDrawer::AddTimerBar(std::string_view layout, engine::GameObject& owner) {
  TimerBar* bar = nullptr;
  for (const auto& [name, pooled] : timerBars_) {
    if (pooled && name == layout && !pooled->gameObject().activeSelf()) {
      bar = pooled.get();
      bar->gameObject().SetActive(true);
      break;
    }
  }
  if (!bar) {
    engine::GameObject* go = engine::Layouts::Instantiate(layout, bars_.get());
    bar = go ? go->GetComponent<TimerBar>() : nullptr;
    if (!bar) {
      engine::Log::Error("World canvas: no countdown bar in the layout " + std::string(layout));
      return nullptr;
    }
    // The name is copied, since the caller's view may not outlive the call.
    timerBars_.emplace_back(std::string(layout), *bar);
  }
  bar->transform().set_localScale(engine::Vector3(kBarScale, kBarScale, 1));
  bar->SetOwner(owner);
  return bar;
}

hud::DamageUI& WorldCanvasDrawer::NewNumber(const char* name, engine::Color color) {
  engine::GameObject& go = engine::GameObject::Create(name, &transform());
  hud::DamageUI& number = go.AddComponent<hud::DamageUI>();
  number.SetColor(color);
  return number;
}

// A reused number keeps its last colour. Normal, hero and survival damage share dmgBars_, so each
// of them sets the colour after taking.
hud::DamageUI& WorldCanvasDrawer::Take(NumberList& list) {
  for (const engine::Ref<hud::DamageUI>& number : list.numbers) {
    if (number && !number->isShowing()) return *number;
  }
  hud::DamageUI& number = NewNumber(list.name, list.color);
  list.numbers.emplace_back(number);
  return number;
}

hud::DamageUI& WorldCanvasDrawer::Take(TipPool& pool) {
  const double now = engine::Time::time();
  for (auto& [tip, back] : pool.tips) {
    // A tip must be both out of sight and past its time: one taken at 10 s from a 2 s pool is free
    // from 12 s on, even if it vanished at 11 s.
    if (!tip || tip->isShowing() || now < back) continue;
    back = now + pool.poolSeconds;
    tip->SetColor(pool.color);
    return *tip;
  }
  hud::DamageUI& tip = NewNumber(pool.name, pool.color);
  pool.tips.emplace_back(tip, now + pool.poolSeconds);
  return tip;
}

hud::DamageUI& WorldCanvasDrawer::Place(hud::DamageUI& number, engine::Vector3 point, std::string_view text, float lifetime,
                                        bool isCrit) {
  number.SetWorldPoint(point);
  number.SetValue(text);
  number.SetLifetime(lifetime, isCrit);
  number.Show();
  return number;
}

namespace {
// The decimal text of a number, in the caller's buffer.
std::string_view DrawerDecimal(char (&buffer)[16], int value, bool mark) {
  // One byte is held back for the mark. The longest int, -2147483648, takes 11 characters, so the
  // conversion cannot run out of room; 250 with the mark gives "250!". The view is good only while
  // the caller's buffer lives.
  char* end = std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr;
  if (mark) *end++ = '!';
  return std::string_view(buffer, static_cast<std::size_t>(end - buffer));
}
}  // namespace

hud::DamageUI* WorldCanvasDrawer::ShowDamage(engine::Vector3 point, int damage, bool isCrit, bool isSkill) {
  // Tested before Take, so a dropped hit neither uses up nor creates a number.
  if (hud::DamageUI::shownCount() >= maxDamageBars_) return nullptr;
  char text[16];
  // Critical goes before skill: a critical skill hit uses the critical pool.
  if (isCrit) return &Place(Take(critDmgBars_), point, DrawerDecimal(text, damage, true), hud::DamageUI::kCritLifetime, true);
  hud::DamageUI& number = Take(isSkill ? skillDmgBars_ : dmgBars_);
  // Skill numbers keep their template's colour; a normal one may have shown a hero's damage.
  if (!isSkill) number.SetColor(kDamageColor);
  return &Place(number, point, DrawerDecimal(text, damage, false), hud::DamageUI::kLifetime, false);
}

hud::DamageUI* WorldCanvasDrawer::ShowPlayerDamage(engine::Vector3 point, int amount, engine::Color color) {
  if (hud::DamageUI::shownCount() >= maxDamageBars_) return nullptr;
  char text[16];
  hud::DamageUI& number = Take(dmgBars_);
  number.SetColor(color);
  return &Place(number, point, DrawerDecimal(text, amount, false), kLongLifetime, false);
}

// Has no cap test, which is why it can return a reference where the capped methods return a
// pointer.
hud::DamageUI& WorldCanvasDrawer::ShowDamageInSurvivalMode(engine::Vector3 point, int damage) {
  char text[16];
  hud::DamageUI& number = Take(dmgBars_);
  number.SetColor(kSurvivalDamageColor);
  return Place(number, point, DrawerDecimal(text, damage, false), kLongLifetime, false);
}

hud::DamageUI& WorldCanvasDrawer::ShowTip(engine::Vector3 point, std::string_view text, engine::Color color) {
  hud::DamageUI& tip = Take(tips_);
  // After Take, which puts the pool's own colour back on a reused tip.
  tip.SetColor(color);
  return Place(tip, point, text, hud::DamageUI::kLifetime, false);
}

hud::DamageUI& WorldCanvasDrawer::AddTimeTip(engine::Vector3 point, std::string_view text) {
  hud::DamageUI& tip = Place(Take(timeTips_), point, text, kLongLifetime, false);
  tip.Rise();
  return tip;
}

hud::DamageUI& WorldCanvasDrawer::AddExtraLifeTip(engine::Vector3 point, std::string_view text) {
  hud::DamageUI& tip = Place(Take(extraLifeTips_), point, text, kLongLifetime, false);
  tip.Rise();
  return tip;
}

hud::DamageUI& WorldCanvasDrawer::ShowNoExpTip(engine::Vector3 point, std::string_view text) {
  return Place(Take(noExpTips_), point, text, kLongLifetime, false);
}

}  // namespace ui
