#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine
namespace core {
struct ProgressReward;
}
namespace ui {
class SButton;
class SlotAppearAnimation;
}  // namespace ui

namespace progression {

class ModeUnlockSlot;
class UnlockItemsSlot;
class UnlockMapSlot;
class UnlockPerksSlot;
class UnlockWorldSlot;

// The end-of-run window's page of what a newly reached world opened: the world, its level-up perks,
// the items of its level and the hard-mode world that opens with it, popping in one after the other;
// then its exit leaves the run.
class ProgressUnlockPanel final : public engine::Component {
 public:
  static constexpr int kMaxAnimations = 4;
  static constexpr float kSlotInterval = 0.5f;  // seconds between two slots popping in
  static constexpr float kExitDelay = 1.5f;     // seconds after the last slot until the exit shows

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // Finds the new-map reward the run reached; true when there is one.
  bool SetNewMap();
  // Fills the slots of what the new world opened, unlocking its perks and the next hard-mode world.
  void SetSlots();
  void ShowPanel();
  void PlayAnimations();
  void ExitLevel();

  const std::vector<ui::SlotAppearAnimation*>& animations() const { return animations_; }
  const core::ProgressReward* newMapReward() const { return newMapReward_; }
  bool isShown() const;
  UnlockMapSlot* mapSlot() const { return mapSlot_.get(); }
  UnlockPerksSlot* perksSlot() const { return perksSlot_.get(); }
  UnlockItemsSlot* itemsSlot() const { return itemsSlot_.get(); }
  ModeUnlockSlot* modeSlot() const { return modeSlot_.get(); }
  ui::SButton* exitButton() const { return exitButton_.get(); }

 private:
  void ShowNewmap();
  void ShowNewPerks(int world);
  void ShowItemsSlot();
  void ShowModeSlot();
  // Shows world in the slot and lines up its animation.
  void ShowWorld(UnlockWorldSlot& slot, int world);
  void AddAnimation(ui::SlotAppearAnimation* animation);
  engine::Routine Animations();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<UnlockMapSlot> mapSlot_;
  engine::Ref<UnlockPerksSlot> perksSlot_;
  engine::Ref<UnlockItemsSlot> itemsSlot_;
  engine::Ref<ModeUnlockSlot> modeSlot_;
  engine::Ref<ui::SButton> exitButton_;
  const core::ProgressReward* newMapReward_ = nullptr;
  std::vector<ui::SlotAppearAnimation*> animations_;
};

}  // namespace progression
