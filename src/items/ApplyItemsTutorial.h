#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Math.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
}
namespace ui {
class PlayButton;
}

namespace items {

struct OnItemEquipEventArgs;

// The menu's short tour for a new account that finished the first tutorial: before its first run
// the play button sends it to collect the battle pass's free reward, then to the hero window to put
// an item on. Passed is final and stored; an account that is not new has it passed at once.
class ApplyItemsTutorial final : public engine::Component {
 public:
  static constexpr const char* kPassedKey = "ApplyItemsTutorial";
  static constexpr const char* kChestArrowLayout = "ApplyItemsChestArrow";

  // The tour's arrows and the play button, from the menu's other layouts.
  struct SceneParts {
    engine::GameObject* arrowBattlepass = nullptr;
    engine::GameObject* arrowInventory = nullptr;
    ui::PlayButton* playButton = nullptr;
  };
  void SetSceneParts(const SceneParts& parts);

  static ApplyItemsTutorial* Get();
  // Whether the play button leads into the tour instead of a run: not passed and a free reward waits.
  static bool CanStart();
  static void SetPassed();
  static int GetPassed();
  static bool IsPassed();
  static bool IsActive();

  void StartTooltip();

  void Awake() override;
  void OnDestroy() override;

  engine::GameObject* arrowChest() const { return arrowChest_.get(); }
  engine::Vector2 positionOnSlot() const { return positionOnSlot_; }

 private:
  void CheckAccount();
  void HideArrows();
  void OnOpenBattlePassPanel();
  void OnChestRewardsGot();
  void OnCharacterButtonClick();
  void OnItemEquip(const OnItemEquipEventArgs& args);

  engine::Ref<engine::GameObject> arrowBattlepass_;
  engine::Ref<engine::GameObject> arrowInventory_;
  engine::Ref<ui::PlayButton> playButton_;
  engine::Ref<engine::GameObject> arrowChest_;
  engine::Vector2 positionOnSlot_;
  core::Subscriptions subs_;
};

}  // namespace items
