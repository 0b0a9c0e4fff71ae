#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Text;
}
namespace core {
struct RandomVendorDefinition;
struct RebuildLevelEventArgs;
}  // namespace core
namespace player {
class PlayerHealth;
}
namespace shop {
class GoldController;
}
namespace skills {
class SkillController;
}

namespace dungeon {

class VendorInteract;
class VendorTrigger;

// A wandering trader who, for gold or health, drops one random pick-up or scroll at its feet. Each
// client trades for its own hero: its price, which doubles after every trade, is this client's own.
class RandomVendorController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // The spell book is not offered once the hero knows every spell.
  static constexpr const char* kSpellBookTemplate = "SpellBookPickup";
  static constexpr const char* kDropSound = "bookDropSound";
  // A drop can't be taken for this long, so the hero sees it land.
  static constexpr float kDropHoldTime = 1.0f;
  // How far from the vendor the drop's facing must still find floor.
  static constexpr float kFacingClearance = 5.38f;

  struct Links {
    VendorTrigger* tradeTrigger = nullptr;
    VendorTrigger* endTradeTrigger = nullptr;
    VendorInteract* interact = nullptr;
    engine::Text* costText = nullptr;
  };
  void Setup(const Links& links, const core::RandomVendorDefinition* definition);

  void Start() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  void Trade();
  void EndTrade() {}
  // A pick-up template drawn by weight among those the hero may get; empty, logged, when none is.
  std::string GetRandomProduct() const;
  // A turn whose facing leads onto walkable floor, where one is found.
  engine::Quaternion GetRandomRotation() const;
  int GetCurCost() const { return curCost_; }
  const core::RandomVendorDefinition* definition() const { return vendDefinition_; }

 private:
  bool Pay();
  void Drop();
  void RefreshPrompt();
  void Unhook();
  void OnRebuidLevel(core::RebuildLevelEventArgs* const& args);

  engine::Ref<VendorTrigger> tradeTrigger_;
  engine::Ref<VendorTrigger> endTradeTrigger_;
  engine::Ref<VendorInteract> interact_;
  engine::Ref<engine::Text> costText_;
  const core::RandomVendorDefinition* vendDefinition_ = nullptr;
  engine::Ref<skills::SkillController> skillController_;
  engine::Ref<player::PlayerHealth> playerHealth_;
  engine::Ref<shop::GoldController> playerGold_;
  std::string soundOpenPanel_ = kDropSound;
  int curCost_ = 0;
  bool hooked_ = false;
  core::Subscriptions subs_;
};

}  // namespace dungeon
