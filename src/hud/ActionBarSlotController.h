#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct SkillDrugEventArgs;
struct SkillSlotChangedEventArgs;
}
namespace engine {
class WidgetTable;
}

namespace hud {

class SlotController;

// The HUD's action bar: the own hero's main, advance, support and ultimate slots, the marks of a
// spell being dragged, and each slot's key.
class ActionBarSlotController final : public engine::Component {
 public:
  static constexpr int kSlotCount = 4;

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void OnDestroy() override;

  // "MainSpell", "AdvanceSpell", "SupportSpell" and "UltimateSpell" label slots 0 to 3; other
  // actions are not the bar's.
  void SetHotKey(const std::string& action, const std::string& hotKeyText);
  // Null beyond the bar.
  SlotController* slot(int index) const;

 private:
  void OnSkillSlotChanged(core::SkillSlotChangedEventArgs* args);
  void OnSkillDrug(core::SkillDrugEventArgs* args);

  using SlotMember = engine::Ref<SlotController> ActionBarSlotController::*;
  // The slots' members, in bar order.
  static constexpr std::array<SlotMember, kSlotCount> kSpellSlots();

  engine::Ref<SlotController> mainSlot_;
  engine::Ref<SlotController> advanceSlot_;
  engine::Ref<SlotController> supportSlot_;
  engine::Ref<SlotController> ultimateSlot_;
  std::uint64_t rebindListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace hud
