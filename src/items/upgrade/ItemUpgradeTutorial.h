#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace items {

class ItemSlot;

// The one-time tour of the item upgrade, from the account's first hero window: tap the equipped
// weapon, press upgrade, select the offered item, upgrade. The account's flag is written when the tour starts,
// so an interrupted tour never comes back; an upgrade made before it marks it done too. Each step
// waits for its own action and ignores the others.
class ItemUpgradeTutorial final : public engine::Component {
 public:
  static constexpr const char* kShowedKey = "isItemUpgradeTutorShow";

  static void BindWidgets(engine::WidgetTable& t);
  // The tour is running: the upgrade panel offers only the tour's tile.
  static bool isRun();
  static bool isShowed();
  static bool IsShowed();
  static void SetAsShowed();

  // The controls each step raises above its block screen, from the menu's other layouts.
  struct SceneParts {
    engine::Transform* leftMenu = nullptr;
    engine::Transform* characterButton = nullptr;
    engine::Transform* characterSlotsTransform = nullptr;
    engine::Transform* upgradeButton = nullptr;
    engine::GameObject* itemUpgradeCloseButton = nullptr;
  };
  void SetSceneParts(const SceneParts& parts);

  void Awake() override;

  // -1 idle, else the step (0 to 4) waiting for its action.
  int stepNumber() const { return stepNumber_; }

 private:
  struct State {
    bool isShowed = false;
    bool isRun = false;
  };
  static State& Statics();

  void StartTutorial();
  void OnCharacterButtonClicked();
  void OnItemClick(ItemSlot* slot);
  void OnItemUpgradeClick(int itemID);
  void OnBreakDownSlotClick(int experience);
  void OnItemUpgrade();
  void ShowFirstStep();
  void HideFirstStep();
  void ShowSecondStep();
  void HideSecondStep();
  void ShowThirdStep();
  void HideThirdStep();
  void ShowFourthStep(int upgradedID);
  void ShowFifthStep();
  void ShowSixStep();
  void OnSixStepClose();
  bool At(int step) const { return Statics().isRun && stepNumber_ == step; }
  // The tile in the weapon place.
  ItemSlot* WeaponSlot() const;

  int stepNumber_ = -1;
  engine::Ref<engine::Transform> leftMenu_;
  engine::Ref<engine::Transform> characterButton_;
  engine::Ref<engine::Transform> characterSlotsTransform_;
  engine::Ref<engine::Transform> upgradeButton_;
  engine::Ref<engine::GameObject> itemUpgradeCloseButton_;
  engine::Ref<engine::GameObject> mainMenuBlockScreen_;
  engine::Ref<engine::GameObject> characterButtonGlow_;
  engine::Ref<engine::GameObject> stepOneTip_;
  engine::Ref<engine::GameObject> characterBlockScreen_;
  engine::Ref<engine::GameObject> stepTwoTip_;
  engine::Ref<engine::GameObject> itemInfoBlockScreen_;
  engine::Ref<engine::GameObject> stepThreeTip_;
  engine::Ref<engine::GameObject> stepFiveTip_;
  engine::Ref<engine::GameObject> stepSixTip_;
  core::Subscriptions subs_;
};

}  // namespace items
