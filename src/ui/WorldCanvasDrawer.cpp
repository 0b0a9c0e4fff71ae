#include "src/ui/WorldCanvasDrawer.h"

#include <charconv>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiBuilder.h"
#include "src/hud/DamageUI.h"
#include "src/hud/MobHealthBar.h"
#include "src/hud/PetHealthBar.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/MobType.h"
#include "src/ui/NoExpTip.h"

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
constexpr float kOffCanvas = -100000.0f;

engine::RectTransform& Layer(engine::Transform& canvas, const char* name) {
  return engine::UiBuilder(name, &canvas).Anchor(engine::UiBuilder::kStretch).Size(engine::Vector2(0, 0)).rect();
}
}  // namespace

void WorldCanvasDrawer::Awake() {
  hud::DamageUI::ResetShownCount();
  engine::DontDestroyOnLoad(gameObject());
  engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("WorldCanvas", &transform());
  canvas.AddComponent<engine::Canvas>().set_sortingOrder(kCanvasOrder);
  bars_ = &Layer(canvas.transform(), "Bars");
  barNumbers_ = &Layer(canvas.transform(), "Numbers");
}

engine::Vector2 WorldCanvasDrawer::WorldToAnchored(engine::Vector3 world) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return engine::Vector2(kOffCanvas);
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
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

NoExpTip& WorldCanvasDrawer::ShowNoExpTip(engine::Vector3 position, std::string text) {
  engine::GameObject& go = engine::GameObject::Create("NoExpTip", &transform());
  go.transform().set_position(position);
  NoExpTip& tip = go.AddComponent<NoExpTip>();
  tip.Show(std::move(text));
  return tip;
}

hud::DamageUI& WorldCanvasDrawer::Take() {
  for (const engine::Ref<hud::DamageUI>& number : numbers_) {
    if (number && !number->isShowing()) return *number;
  }
  engine::GameObject& go = engine::GameObject::Create("DamageNumber", &transform());
  hud::DamageUI& number = go.AddComponent<hud::DamageUI>();
  numbers_.emplace_back(number);
  return number;
}

hud::DamageUI* WorldCanvasDrawer::ShowDamage(engine::Vector3 point, int damage, bool isCrit) {
  if (hud::DamageUI::shownCount() >= kMaxDamageBars) return nullptr;
  char text[16];
  char* end = std::to_chars(text, text + sizeof text - 1, damage).ptr;
  if (isCrit) *end++ = '!';
  return &Place(point, std::string_view(text, static_cast<std::size_t>(end - text)), isCrit ? kCritColor : kDamageColor,
                isCrit ? hud::DamageUI::kCritLifetime : hud::DamageUI::kLifetime, isCrit);
}

hud::DamageUI& WorldCanvasDrawer::ShowPlayerDamage(engine::Vector3 point, int amount, engine::Color color) {
  char text[16];
  char* end = std::to_chars(text, text + sizeof text, amount).ptr;
  return Place(point, std::string_view(text, static_cast<std::size_t>(end - text)), color, hud::DamageUI::kLifetime, false);
}

hud::DamageUI& WorldCanvasDrawer::ShowTip(engine::Vector3 point, std::string_view text, engine::Color color) {
  return Place(point, text, color, hud::DamageUI::kLifetime, false);
}

hud::DamageUI& WorldCanvasDrawer::Place(engine::Vector3 point, std::string_view text, engine::Color color, float lifetime,
                                        bool isCrit) {
  hud::DamageUI& number = Take();
  number.SetWorldPoint(point);
  number.SetValue(text);
  number.SetColor(color);
  number.SetLifetime(lifetime, isCrit);
  number.Show();
  return number;
}

}  // namespace ui
