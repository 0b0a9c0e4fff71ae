#include "src/ui/WorldCanvasDrawer.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "src/hud/DamageUI.h"
#include "src/ui/NoExpTip.h"

namespace ui {

WorldCanvasDrawer& WorldCanvasDrawer::Get() {
  if (WorldCanvasDrawer* found = engine::Singleton<WorldCanvasDrawer>::Get()) return *found;
  return engine::GameObject::Create("WorldCanvasDrawer").AddComponent<WorldCanvasDrawer>();
}

void WorldCanvasDrawer::Awake() { hud::DamageUI::ResetShownCount(); }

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
