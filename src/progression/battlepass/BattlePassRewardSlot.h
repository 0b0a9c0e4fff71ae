#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/battlepass/BPReward.h"

namespace core {
struct Chest;
}
namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroData;
}
namespace heroes {
struct OnNewHeroOpenEventArgs;
}
namespace ui {
class ChangeScaleAnimation;
}

namespace progression {

// One tier of the pass track: the free reward above, the premium one below, the strip of the
// track, the premium lock, claim glows and ticks, and the next tier's skip button. The track fills
// it and moves its sides between idle, claimable and claimed; the slot only turns taps into bus
// requests and never changes the pass itself.
class BattlePassRewardSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  void SetNumber(int number);
  void SetCrystalsFreeReward(int count);
  void SetCrystalsBPReward(int count);
  void SetGoldFreeReward(int count);
  void SetGoldBPReward(int count);
  void SetChestFreeReward(const core::Chest& chest);
  void SetChestBPReward(const core::Chest& chest);
  void SetItemFreeReward(const std::string& sprite);
  void SetItemBPReward(const std::string& sprite);
  void SetHeroFreeReward(const BPReward& reward);
  void SetUniqueReward(const BPReward& reward);

  void SetFreeRewardAsCanGet();
  // Only while the premium is bought.
  void SetBPRewardAsCanGet();
  void ResetFreeSlot();
  void ResetBPSlot();
  void SetFreeRewardAsGot();
  void SetBPRewardAsGot();
  void ClearFreeCanGet() { canGetFreeReward = false; }
  void ClearBPCanGet() { canGetBPReward = false; }
  // Hides the skip button when the price rule finds no price.
  void SetSkipPrice(float progress, int maxPrice);
  // Moves the skip glow behind this slot's skip button while it shows.
  void UpdateGlow();
  engine::Routine WaitAndUpdateGlow();
  void OnLanguageChange();
  // The closing blank of the row.
  void HideAll();

  // The track's strip under the slot.
  void SetStripWidth(float width, bool anchorAtOrigin);
  void SetFreeHighlight(bool on);
  void SetBPHighlight(bool on);

  int number = 0;
  bool isBonusSlot = false;
  bool canGetFreeReward = false;
  bool canGetBPReward = false;
  bool isFreeChest = false;
  bool isBattlePassChest = false;
  BPReward uniqueReward;
  bool hasUniqueReward = false;

  engine::Ref<engine::Image> freeRewardImage, bpRewardImage, freeRewardBg, bpRewardBg, progressBar;
  engine::Ref<engine::Text> numberText, freeRewardDescription, bpRewardDescription, skipPriceText;
  engine::Ref<engine::GameObject> locker, goldBg, progressBarGo, skipProgressButton, freeRewardChecker, bpRewardChecker,
      freeRewardGlowing, bpRewardGlowing, tutorPanel, tutorRewardPanel, skipTirButtonArrow, progressPanel, bonus,
      freeBonusCounterPanel, bonusCounterPanel, regularContent, uniqueContent, regularFreeContent, heroFreeContent,
      infoButton, bonusTooltip;
  engine::Ref<engine::RectTransform> progressBg;
  engine::Ref<engine::Text> freeBonusCounter, bonusCounter, uniqueCount, uniqueName, heroFreeName;
  engine::Ref<engine::Image> uniqueImage, uniqueImageBG, heroFreeImage;
  engine::Ref<ui::ChangeScaleAnimation> freeRewardAnimation, bpRewardAnimation;

 private:
  void OnFreeClick();
  void OnBPClick();
  void OnSkipClick();
  void OnInfoClick();
  void ShowHeroCopiesLook();
  void OnHeroGranted(const player::HeroConfig* hero);
  void OnNewHeroOpen(heroes::OnNewHeroOpenEventArgs* const& args);
  void OnHeroUnlock(player::HeroData* const& data);
  bool UniqueIsOwnedHeroCopies() const;

  core::Subscriptions heroSubs_;
};

}  // namespace progression
