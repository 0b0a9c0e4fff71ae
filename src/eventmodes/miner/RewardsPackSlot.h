#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/shop/RewardData.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace eventmodes::miner {

class DailyGiftRewardSlot;
struct RewardsPack;

// One pickaxe pack of the packs tab: its reward icons, its store price or its advert button, the
// check of a bought pack, and the play-out of its other rewards after a purchase.
class RewardsPackSlot final : public engine::Component {
 public:
  static constexpr const char* kLayout = "RewardsPackSlot";
  static constexpr const char* kRewardLayout = "DailyGiftRewardSlot";
  static constexpr float kFirstSlotPosition = -150.0f;
  static constexpr float kSlotsSpace = 150.0f;

  static void BindWidgets(engine::WidgetTable& t);

  void Set(int number, const RewardsPack& pack, std::function<void(int)> onPurchase);
  // The button goes; the check shows unless the advert countdown does.
  void SetPurchased();
  void ShowAdsButton();
  void ShowAdsTimer();
  void UpdateTimer(const std::string& text);
  // The pickaxes are not in granted: the reward at i flies from icon i + 1.
  void PlayRewardsAnimation(std::vector<shop::RewardData> granted);
  engine::Vector3 GetPickaxesSlotPosition() const;

  // The store's price of a pack, "N/A" when the store sells at no such price.
  static std::string PriceText(const RewardsPack& pack);
  // Sold for adverts: the controller sells a pack with a store product in the store whatever its
  // advert count, so such a pack shows its price.
  static bool IsAdsPack(const RewardsPack& pack);

  int number() const { return number_; }
  const std::vector<engine::Ref<DailyGiftRewardSlot>>& rewards() const { return rewards_; }

 private:
  void OnButtonClick();

  engine::Ref<engine::Transform> rewardsContent_;
  engine::Ref<engine::GameObject> button_;
  engine::Ref<engine::Text> priceText_;
  engine::Ref<engine::GameObject> adsContent_;
  engine::Ref<engine::Text> adsTimer_;
  engine::Ref<engine::GameObject> checker_;
  std::function<void(int)> onPurchase_;
  std::vector<engine::Ref<DailyGiftRewardSlot>> rewards_;
  int number_ = 0;
};

}  // namespace eventmodes::miner
