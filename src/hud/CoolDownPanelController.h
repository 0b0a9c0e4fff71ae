#pragma once
#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics/PhysicsLayers.h"

namespace hud {

class CoolDownTooltip;

enum class TooltipType { mana = 0, cd = 1, resource = 2 };

// On the HUD's object: answers a refused skill with a tooltip in the world where the pointer
// points: the seconds of cooldown left, the missing mana or the missing resource. One tooltip at a
// time; a newer one replaces it.
class CoolDownPanelController final : public engine::Component {
 public:
  static constexpr const char* kTooltipTemplate = "CoolDownTooltip";
  // The layer of the scene's colliders the pointer's ray looks for.
  static constexpr std::uint32_t kTooltipLayerMask = 1u << engine::PhysicsLayers::PointerPlane;
  static constexpr float kRayLength = 1000;
  static constexpr float kShownSeconds = 1;
  static constexpr engine::Color kManaTextColor{0.35f, 0.6f, 1.0f};
  static constexpr engine::Color kCdTextColor{1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kResourceTextColor{1.0f, 0.7f, 0.3f};

  // Callers pass whole numbers: "3s", "3 mana"; mana is rounded up.
  void InstObject(double value, const std::string& icon, TooltipType type);

  CoolDownTooltip* currentPanel() const { return currentPanel_.get(); }

 private:
  void PutAway();
  engine::Routine RemoveLater();

  engine::Ref<CoolDownTooltip> currentPanel_;
  engine::Coroutine removal_;
};

}  // namespace hud
