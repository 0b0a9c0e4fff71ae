#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/progression/battlepass/BPRewardContent.h"

namespace core {
class Item;
struct Chest;
}  // namespace core
namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace player {
struct HeroConfig;
struct HeroSkinConfig;
}  // namespace player
namespace ui {
class ChangeScaleAnimation;
}

namespace events {

// One tier of an event pass: its number, the free reward view above and the paid one below, the
// reached background, its stretch of the line and the arrow of the tier being worked towards. The
// pass panel fills it and moves it forward; a claim only asks the events manager on the bus.
class GameEventRewardsSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void SetRewardNumber(int number);
  void SetRewardData(const progression::BPRewardContent& data) { reward = data; }

  void SetFreeRewardChest(const core::Chest& chest);
  void SetFreeRewardGold(int value);
  void SetFreeRewardIngots(int value);
  void SetFreeRewardCrystals(int value);
  // A random item of the tier's type and quality, drawn when claimed.
  void SetFreeRewardRandomItem(const progression::BPItemReward& items);

  void SetAdditionalRewardChest(const core::Chest& chest, bool passActive);
  void SetAdditionalRewardGold(int value, bool passActive);
  void SetAdditionalRewardIngots(int value, bool passActive);
  void SetAdditionalRewardCrystals(int value, bool passActive);
  void SetAdditionalRewardHero(const player::HeroConfig& hero, bool passActive);
  void SetAdditionalRewardHeroSkin(const player::HeroConfig& hero, const player::HeroSkinConfig& skin,
                                   bool passActive);
  void SetAdditionalRewardItem(const core::Item& item, bool passActive);
  void SetAdditionalRewardGoldItem(bool passActive);
  void SetAdditionalRewardRandomItem(const progression::BPItemReward& items, bool passActive);

  void ShowGoldBgAndProgressBar();
  void ShowArrow();
  void HideArrow();
  void ShowProgressBar();
  void ShowFreeRewardCheckerAndGreenBg();
  void ShowAdditionalRewardCheckerAndGreenBg();
  void AllowGetFreeReward();
  void AllowGetAdditionalReward();
  void HideLocker();

  void OnFreeRewardClick();
  void OnAdditionalRewardClick();
  void ApplyAdditioanlReward();
  engine::Transform* GetFreeRewardTransform() const;
  engine::Transform* GetAdditionalRewardTransform() const;
  bool CangetAdditionalReward() const { return canGetAdditionalReward; }
  bool hasFreeReward() const { return hasFreeView_; }
  bool hasAdditionalReward() const { return hasPaidView_; }
  void DestroyRewardSlot();

  progression::BPRewardContent reward;
  int rewardNumber = 0;
  bool isHeroicPassActive = false;
  bool canGetFreeReward = false;
  bool canGetAdditionalReward = false;

  engine::Ref<engine::GameObject> arrow, goldBg, progressBar;
  engine::Ref<engine::Text> rewardNumberText;
  // The two views: background, picture, value ("x" and the number), name, check mark, glow; the
  // paid one also its lock and info button.
  engine::Ref<engine::GameObject> freeReward, freeChecker, freeGlow;
  engine::Ref<engine::Image> freeBg, freeImage;
  engine::Ref<engine::Text> freeValue;
  engine::Ref<ui::ChangeScaleAnimation> freePulse;
  engine::Ref<engine::GameObject> additionalReward, additionalChecker, additionalGlow, locker, infoButton;
  engine::Ref<engine::Image> additionalBg, additionalImage;
  engine::Ref<engine::Text> additionalValue, additionalName;
  engine::Ref<ui::ChangeScaleAnimation> additionalPulse;

 private:
  enum class InfoKind { none, hero, skin, item };
  void MakeFreeView(const std::string& sprite, const std::string& value);
  void MakeAdditionalView(const std::string& sprite, const std::string& value, const std::string& name,
                          bool passActive, InfoKind info);
  void OnInfoClick();

  bool hasFreeView_ = false;
  bool hasPaidView_ = false;
  InfoKind info_ = InfoKind::none;
  const player::HeroConfig* infoHero_ = nullptr;
  std::string infoSkin_;
  const core::Item* infoItem_ = nullptr;
};

}  // namespace events
