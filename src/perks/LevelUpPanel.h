#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct PlayerCreateEventArgs;
struct PlayerLevelUpEventArgs;
}
namespace engine {
class CanvasGroup;
class GameObject;
class WidgetTable;
}

namespace perks {

class LevelupPanelController;
class PerkPanelAnimation;

// The in-run window in which the player takes a perk: opened by a level-up or a bonus choice, it
// counts the choices still to make and re-offers after each pick until none is left, offers a
// reroll, and re-opens the saved offer of a continued run.
class LevelUpPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void OpenPerkspanel();
  // The end of the reroll advertisement: only a watched one rerolls.
  void OnShowFinish(backend::ShowResult result);
  void Reroll();

  bool isShown() const;
  // Off when the hero's stats window opens the choice after a level-up; a bonus choice still opens
  // it at once.
  void set_opensOnLevelUp(bool opens) { opensOnLevelUp_ = opens; }
  bool isLevelUp() const { return isLevelUp_; }
  LevelupPanelController* controller() const;

 private:
  void OnLevelUp(core::PlayerLevelUpEventArgs* args);
  void OnBonusChoice();
  void AddChoice(bool opens);
  void GenerateNextLevel(const bool& isBlessing);
  void OnPlayerCreate(core::PlayerCreateEventArgs* args);
  void ShowRerollButton(bool shown);
  engine::Routine OpenNextFrame();

  bool isLevelUp_ = false;
  bool opensOnLevelUp_ = true;
  engine::Coroutine waitingEndCombat_;
  core::Subscriptions subs_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<PerkPanelAnimation> perkPanelAnimation_;
  engine::Ref<engine::GameObject> rerollButton_;
  engine::Ref<engine::GameObject> description_;
  engine::Ref<engine::GameObject> descriptionReroll_;
};

}  // namespace perks
