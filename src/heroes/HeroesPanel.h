#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroConfig;
struct HeroData;
}  // namespace player
namespace shop {
struct HeroExpForAd;
}
namespace ui {
class SButton;
}

namespace heroes {

class HeroPerkSlot;
class HeroSlot;
class HeroStats;

// The heroes screen: the roster's list (owned heroes first, then the others, each group in roster
// order), the selected hero's power, perks, stats and open skins, and its choose, try and
// advertisement buttons. It keeps no hero state: what it changes goes out on the bus. Opened by
// the hero window's change-hero button and the bottom bar's heroes tab, on the menu's screen stack
// until closed.
class HeroesPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;
  void OnDestroy() override;

  bool isShown() const;
  // The list's layout settles: rebuilt now, and again a frame later with the list shown anew.
  void UpdateHeroesListCanvases();

  const std::vector<engine::Ref<HeroSlot>>& slots() const { return slots_; }
  const std::vector<engine::Ref<HeroPerkSlot>>& perks() const { return perks_; }
  player::HeroData* selectedHero() const { return selectedHero_; }
  int skinNumber() const { return skinNumber_; }
  HeroStats* heroStats() const { return heroStats_.get(); }

 private:
  void OnHeroesControllerReady();
  void SafeUpdateSlots();
  void UpdateSlots();
  void FillOwned(HeroSlot& slot, const player::HeroConfig& config, player::HeroData& hero);
  void FillLocked(HeroSlot& slot, const player::HeroConfig& config, bool markNew);
  void ShowCount(int owned, int available);
  void ShowSelectedHero(player::HeroData* heroData);
  void ShowName();
  void ShowPower();
  void ShowPerks();
  void ShowButtons();
  void ShowStats();
  void ShowSkinButtons();
  void PlaceButton(engine::RectTransform* button, float x);
  // The list under the hero on a portrait screen, beside it as authored otherwise.
  void PlaceForScreen();
  std::string SelectedSkinName() const;
  void ShowFrames();

  void OnChangeHeroButtonClick();
  void OnHeroSelect(player::HeroData* const& heroData);
  void OnHeroQuestSlotClick(player::HeroData* const& heroData);
  void OnHeroExpForAdGetted(const shop::HeroExpForAd& reward);
  void OnChooseHeroClick();
  void OnTryButtonClick();
  void OnCloseClick();
  void OnAdsClick();
  void OnPrevSkinButtonClick();
  void OnNextSkinButtonClick();
  void ChangeSkin(int by);

  engine::Routine ListLayoutRefresh();
  // Health and damage as they stood before the reward.
  engine::Routine AddExpAnimation(player::HeroData* hero, int health, int damage);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> heroesSlotsContent_;
  engine::Ref<engine::GameObject> heroesSlotsLockedContent_;
  engine::Ref<engine::RectTransform> list_;
  engine::Ref<engine::GameObject> heroesScrollScreen_;
  engine::Ref<engine::Text> heroesCountText_;
  engine::Ref<engine::Text> heroNameText_;
  engine::Ref<engine::Text> heroPowerLevelText_;
  engine::Ref<engine::Text> heroPowerProgressText_;
  engine::Ref<engine::Image> heroPowerLevelProgressBar_;
  engine::Ref<engine::GameObject> heroConditionPanel_;
  engine::Ref<engine::Text> heroConditionText_;
  engine::Ref<engine::Text> heroPointsCountText_;
  engine::Ref<engine::GameObject> perksContent_;
  engine::Ref<engine::GameObject> heroStatsHolder_;
  engine::Ref<HeroStats> heroStats_;
  engine::Ref<ui::SButton> chooseButton_;
  engine::Ref<ui::SButton> adsButton_;
  engine::Ref<ui::SButton> prevSkinButton_;
  engine::Ref<ui::SButton> nextSkinButton_;
  engine::Ref<ui::SButton> tryButton_;

  std::vector<engine::Ref<HeroSlot>> slots_;
  std::vector<engine::Ref<HeroPerkSlot>> perks_;
  player::HeroData* selectedHero_ = nullptr;
  engine::Coroutine addExpAnimation_;
  int powerGetted_ = 0;
  int curPower_ = 0;
  int curLevel_ = 0;
  int skinNumber_ = 0;
  float tryButtonXPosition_ = 0;
  engine::Ref<engine::RectTransform> tryButtonRecttransform_;
  struct Placement {
    engine::Ref<engine::RectTransform> rect;
    engine::Vector2 anchorMin, anchorMax, pivot, position, size;
  };
  // The list, the hero and the close button as authored (landscape).
  std::vector<Placement> authored_;
  core::Subscriptions subs_;
};

}  // namespace heroes
