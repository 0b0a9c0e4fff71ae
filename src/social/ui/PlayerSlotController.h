#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

class GroupPanelElementController;
class PlayersHeroIconController;

// The waiting mark of an invited player: a picture that fills while the invitation waits, then
// the party drops the invitation 2 s after the waiting time.
class PlayerWaitPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  bool IsActive() const { return isActive_; }
  // Does nothing while a timer runs: the first name stays.
  void StartTimer(const std::string& playerName);
  void StopTimer();
  void Show();
  void Hide();

  const std::string& playerName() const { return playerName_; }
  engine::Image* timerImage() const { return timerImage_.get(); }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

 private:
  engine::Routine Timer(std::string playerName);

  engine::Ref<engine::Image> timerImage_;
  engine::Ref<engine::Text> nameText_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Coroutine timerCoroutine_;
  std::string playerName_;
  bool isActive_ = false;
};

// A member slot of the hub party panel: free, waiting for an invited name, or showing a member.
// A binding slot mirrors every change of this one.
class PlayerSlotController : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  virtual void SetSlot(const std::string& playerName);
  virtual void EnableWaitPanel();
  virtual void DisableWaitPanel();
  virtual void UpdateSlot();
  virtual void DisableSlot();

  // Names match exactly, letter case included.
  PlayerSlotController* TryGetSlot(const std::string& playerName);
  PlayerSlotController* GetSlotById(int id);
  bool IsPlayerPanelActive() const;
  bool IsSlotActive() const;
  GroupPanelElementController* GetPlayerPanel() const { return playerPanel_.get(); }
  const std::string& GetPlayerName() const { return owner_; }
  PlayerWaitPanelController* waitPanel() const { return waitPanel_.get(); }

  int slotId() const { return slotId_; }
  void set_slotId(int id) { slotId_ = id; }
  void set_bindingSlot(PlayerSlotController* slot) { bindingSlot_ = slot; }

 protected:
  enum Op : unsigned { kSet = 1, kEnableWait = 2, kDisableWait = 4, kUpdate = 8, kDisable = 16 };
  // Marks the slot as running one change while it forwards it to its binding slot, so a mirror
  // chain that loops back stops at a slot already visited.
  class Visit {
   public:
    Visit(PlayerSlotController& slot, Op op) : slot_(slot), op_(op), first_(!(slot.visiting_ & op)) {
      slot_.visiting_ |= op;
    }
    ~Visit() {
      if (first_) slot_.visiting_ &= ~static_cast<unsigned>(op_);
    }
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
    bool first() const { return first_; }

   private:
    PlayerSlotController& slot_;
    Op op_;
    bool first_;
  };
  PlayerSlotController* Binding() const { return bindingSlot_.get(); }

 private:
  int slotId_ = 0;
  engine::Ref<PlayerWaitPanelController> waitPanel_;
  engine::Ref<GroupPanelElementController> playerPanel_;
  engine::Ref<PlayerSlotController> bindingSlot_;
  std::string owner_;
  unsigned visiting_ = 0;
};

// The hub's slot with its own invite button, shown while the slot is free and the player leads,
// and the member's hero icon on the member element.
class InviteButtonSlotController final : public PlayerSlotController {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void UpdateSlot() override;
  void DisableSlot() override;
  void CheckAndSetVisibleButton();
  void HideButtonElenets();
  void ShowButtonElenets();
  // The slot's invite button, made with the panel; its clicks invite on this slot.
  void SetInviteButton(engine::GameObject* button);

  PlayersHeroIconController* heroIconController() const { return heroIconController_.get(); }
  engine::GameObject* inviteButton() const { return inviteButton_.get(); }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

 private:
  void Invite();

  engine::Ref<PlayersHeroIconController> heroIconController_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> inviteButton_;  // the button's view objects
};

}  // namespace social
