#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class GameObject;
class LayoutGroup;
}  // namespace engine
namespace items {
class ItemSlot;
}  // namespace items

namespace backend {

// Walks a new player through the main menu after the tutorial level: name, battle pass tokens,
// first chest, character window, equip, close, play. Each step waits for the event the menu's
// panels publish and leaves only the next control reachable. First-time steps are stored, so a
// player who leaves half-way resumes where he left; closing the character window passes the tutorial.
class MainMenuTutorManager final : public engine::Component {
 public:
  // The menu's parts; each is shown, hidden or moved as a whole.
  struct Parts {
    std::string tutorChest;  // the chest the tutorial opens when there is no battle pass button
    engine::Ref<engine::GameObject> battlepassButton, bpButtonTip, blockScreenBPButton, bpRewardTip;
    std::vector<engine::Ref<engine::GameObject>> bpPanels;
    engine::Ref<engine::GameObject> topPanel, worldBg, chestsPanel, leftPanel, charButton, charButtonTip,
        blockScreenCharacter, safeAreaPanel;
    engine::Ref<engine::GameObject> charPanelBg, charBlockPanel, characterPanel, inventoryPanel, inventoryBlockPanel;
    engine::Ref<engine::LayoutGroup> layoutGroup;
    engine::Ref<engine::Button> equipButton, closeButton;
    engine::Ref<engine::GameObject> equipButtonTip, equipOtherItemsTip, closeInventoryTip, itemUpgradeTip, itemLvlGlow,
        closeCharPanelBlock, closeCharPanelButton;
    engine::Ref<engine::GameObject> playButtonBlock, playButton, playButtonTip;
  };
  // Set with the menu, before it starts.
  void Setup(const Parts& parts) { parts_ = parts; }
  const Parts& parts() const { return parts_; }

  // Deactivates its object once the tutorial is passed; otherwise subscribes.
  void Awake() override;
  // Called by the menu's item upgrade control.
  void OnItemUpgrade(items::ItemSlot* slot);

 private:
  void OnOffersCheck();
  void OnNameEntered();
  void OnBattlePassButtonClick();
  void OnTokensGet();
  void OnChestOpen();
  void OnChestPanelClose();
  void OnCharacterClick();
  void ItemSlotClick();
  void OnItemEquip();
  // Leaves only the hero window's close button reachable, its tip on it.
  void RaiseTheCloseButton();
  void OnCharPanelClose();
  void OnLevelStart();
  engine::Routine WaitAndStartTutorial();
  engine::Routine WaitAndShowChestTip();
  void StopChestTip();

  Parts parts_;
  bool itemClicked_ = false;
  engine::Coroutine chestTip_;
  core::Subscriptions subs_;
};

}  // namespace backend
