#pragma once
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/gamepad/GamepadWindowController.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine
namespace items {
class HeroIcon;
class HeroInfoPanelController;
class SelectHeroController;
class StartPerkInfoPanelController;
}  // namespace items
namespace perks {
struct GenetatedHero;
}

namespace ui {

class DifficultSelect;

// The pad's side of the hub's hero choice, on the choice's object: one of three rows has the pad:
// the offered heroes, the difficulty or the shown hero's start perks. Left and right move along
// the row, up and down change the row, use chooses the shown hero. It has the pad while the window
// is open and a pad is connected.
class ChooseHeroGamepadController final : public GamepadWindowController {
 public:
  // Takes the choice and its information panel from its object and hears the shown hero.
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The difficulty row beside the window; set by the scene.
  void set_difficultSelect(DifficultSelect* row);

  // A frame later: the current hero is highlighted and the hint shows.
  void Activate() override;
  void Deactivate() override;

  void HighlineFirstHero();
  // Highlights the icon of curHeroNumber, taken round by the number of icons.
  void HighlineHero();
  // As HighlineHero, then shows that hero; its perks come once it is shown.
  void SelectHero();
  void SelectHeroes();
  void SelectDifficult();
  // Only once the shown hero's perks are known.
  void SelectPerks();
  void SelectPerk();
  void OnHeroSet(int number, const perks::GenetatedHero& hero);
  void OnInviteGroupPanel(bool shown) { isInviteGroupPanel_ = shown; }

  int curHeroNumber() const { return curHeroNumber_; }
  void set_curHeroNumber(int number) { curHeroNumber_ = number; }
  int curPerk() const { return curPerk_; }
  void set_curPerk(int perk) { curPerk_ = perk; }
  bool isHeroChoosing() const { return isHeroChoosing_; }
  bool isDifficultChoosing() const { return isDifficultChoosing_; }
  bool isPerkChoosing() const { return isPerkChoosing_; }
  bool hasPerks() const { return hasPerks_; }

 private:
  enum class Row { heroes, difficult, perks };
  std::vector<items::HeroIcon*> Icons() const;
  void ChooseRow(Row row);
  void DeselectPerks();
  void Move(int step);
  void OnWindowActivity(const bool& open);
  void OnGameMenu(const bool& open) { isGameMenuOpen_ = open; }
  engine::Routine WaitAndActivate();

  engine::Ref<engine::CanvasGroup> tooltipCnvsGrp_;
  engine::Ref<items::HeroInfoPanelController> heroInfoPanelController_;
  engine::Ref<engine::Button> chooseBtn_;
  engine::Ref<DifficultSelect> difficultSelect_;
  engine::Ref<items::SelectHeroController> selectHeroController_;
  std::vector<engine::Ref<items::StartPerkInfoPanelController>> perks_;
  bool hasPerks_ = false;
  bool isGameMenuOpen_ = false;
  bool isInviteGroupPanel_ = false;
  int curHeroNumber_ = 0;
  int curPerk_ = 0;
  bool isHeroChoosing_ = true;
  bool isDifficultChoosing_ = false;
  bool isPerkChoosing_ = false;
  std::uint64_t heroSetListener_ = 0;
  engine::Coroutine activation_;
  core::Subscriptions subs_;
};

}  // namespace ui
