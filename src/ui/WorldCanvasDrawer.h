#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class RectTransform;
}
namespace hud {
class DamageUI;
class HealthBar;
class MobHealthBar;
class PetHealthBar;
class PlayerHealthBar;
}
namespace mobs {
enum class MobType;
}

namespace ui {

class NoExpTip;

// What is drawn in the world over the fight: the health bars over heroes and mobs, from pools, on a
// canvas of their own under the HUD, with a numbers layer over every bar; damage numbers and tips
// from a pool; and the tip that a mob gave no experience. Kept across scene loads with the hero
// whose bar it holds.
class WorldCanvasDrawer final : public engine::Component {
 public:
  static constexpr int kMaxDamageBars = 24;
  static constexpr float kBarScale = 0.5f;
  static constexpr int kCanvasOrder = -10;
  static constexpr engine::Color kDamageColor{1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kCritColor{1.0f, 0.82f, 0.2f};

  // The scene's drawer; a scene without one gets one on first use.
  static WorldCanvasDrawer& Get();

  // A new drawer starts with no number shown.
  void Awake() override;

  // A world point on the bars' canvas, from the main camera; a point behind it (or with no camera)
  // lands far off the canvas.
  engine::Vector2 WorldToAnchored(engine::Vector3 world) const;
  // Whether a point of the bars' canvas lies on the screen.
  static bool IsOnScreen(engine::Vector2 anchored);
  // Moves a bar's companion panel onto the numbers layer, over every bar.
  void AddToNumbers(engine::RectTransform& panel);
  // A free bar of the pool, active and shown, or a new one; the taker binds it.
  hud::PlayerHealthBar& TakePlayerBar();
  hud::MobHealthBar& TakeMobBar(mobs::MobType type);
  hud::PetHealthBar& TakePetBar();
  // Its pool takes it back.
  static void ReturnBar(hud::HealthBar& bar);

  NoExpTip& ShowNoExpTip(engine::Vector3 position, std::string text);
  // The damage at the point, a critical one followed by "!" and shown longer; none while
  // kMaxDamageBars numbers are shown. Allocates nothing once the pool holds enough numbers.
  hud::DamageUI* ShowDamage(engine::Vector3 point, int damage, bool isCrit);
  // A hero's lost or healed hit points at the point in the colour, never dropped.
  hud::DamageUI& ShowPlayerDamage(engine::Vector3 point, int amount, engine::Color color);
  // A short text at the point, as a damage number shows, never dropped.
  hud::DamageUI& ShowTip(engine::Vector3 point, std::string_view text, engine::Color color);

 private:
  hud::DamageUI& Take();
  hud::DamageUI& Place(engine::Vector3 point, std::string_view text, engine::Color color, float lifetime, bool isCrit);

  template <class Bar>
  Bar& TakeBar(std::vector<engine::Ref<Bar>>& pool, const char* name);

  std::vector<engine::Ref<hud::DamageUI>> numbers_;
  engine::Ref<engine::RectTransform> bars_;
  engine::Ref<engine::RectTransform> barNumbers_;
  std::vector<engine::Ref<hud::PlayerHealthBar>> playerBars_;
  std::vector<engine::Ref<hud::PetHealthBar>> petBars_;
  // By mob kind: common, elite, miniboss.
  std::vector<engine::Ref<hud::MobHealthBar>> mobBars_[3];
};

}  // namespace ui
