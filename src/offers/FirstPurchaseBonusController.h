#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/items/Reward.h"

namespace offers {

// The rewards an account may claim once, after its first priced purchase. Kept across scenes;
// the record "FirstPurchaseBonus" holds whether it can be claimed and whether it was.
class FirstPurchaseBonusController final : public engine::Component {
 public:
  static constexpr const char* kKey = "FirstPurchaseBonus";

  void set_rewards(std::vector<items::Reward> rewards) { rewards_ = std::move(rewards); }
  const std::vector<items::Reward>& rewards() const { return rewards_; }
  bool canClaim() const { return canClaim_; }
  bool isClaimed() const { return isClaimed_; }

  void Awake() override;

 private:
  void OnWindowAppear();
  void Load();
  void OnButtonClick();
  void OnPurchased();
  void OnPurchaseAnimationEnd();
  engine::Routine OpenNextFrame();
  void OnClaimClick();
  void Save() const;

  std::vector<items::Reward> rewards_;
  std::string buttonIcon_ = "FirstPurchaseBonusIcon";
  bool canClaim_ = false;
  bool isClaimed_ = false;
  bool isSetted_ = false;
  bool claiming_ = false;
  core::Subscriptions subs_;
};

}  // namespace offers
