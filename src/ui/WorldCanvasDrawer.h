#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace hud {
class DamageUI;
}

namespace ui {

class NoExpTip;

// Texts drawn in the world over the fight: damage numbers and tips from a pool, and the tip that a
// mob gave no experience.
class WorldCanvasDrawer final : public engine::Component {
 public:
  static constexpr int kMaxDamageBars = 24;
  static constexpr engine::Color kDamageColor{1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kCritColor{1.0f, 0.82f, 0.2f};

  // The scene's drawer; a scene without one gets one on first use.
  static WorldCanvasDrawer& Get();

  // A new drawer starts with no number shown.
  void Awake() override;

  NoExpTip& ShowNoExpTip(engine::Vector3 position, std::string text);
  // The damage at the point, a critical one followed by "!" and shown longer; none while
  // kMaxDamageBars numbers are shown. Allocates nothing once the pool holds enough numbers.
  hud::DamageUI* ShowDamage(engine::Vector3 point, int damage, bool isCrit);
  // A short text at the point, as a damage number shows, never dropped.
  hud::DamageUI& ShowTip(engine::Vector3 point, std::string_view text, engine::Color color);

 private:
  hud::DamageUI& Take();
  hud::DamageUI& Place(engine::Vector3 point, std::string_view text, engine::Color color, float lifetime, bool isCrit);

  std::vector<engine::Ref<hud::DamageUI>> numbers_;
};

}  // namespace ui
