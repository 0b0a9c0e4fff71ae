#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"
#include "src/shop/RewardData.h"
#include "src/ui/offers/OfferWindowPlacement.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
class WidgetTable;
}  // namespace engine
namespace offers {
struct FirstPurchaseBonusAnnouncement;
}

namespace ui {

class FirstPurchaseBonusReward;
class WindowUIAnimation;

// The first-purchase bonus's window in the main menu: the rewards, the claim button once a
// priced purchase was made, and the rewards flying to their counters once claimed. Claimable, it
// pops up in the menu's entry sequence and after a purchase's presentation.
class FirstPurchaseBonusWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;

  bool isShown() const { return placement_.isShown(); }
  bool isReady() const { return isReady_; }
  bool claimShown() const;
  bool closeShown() const;
  const std::vector<engine::Ref<FirstPurchaseBonusReward>>& rewards() const { return rewards_; }

  void OnClaimClick();
  void OnCloseClick();

 private:
  void OnReady(const offers::FirstPurchaseBonusAnnouncement& bonus);
  void OnOpen(const bool& claimable);
  void OnChainStep();
  void OnStateChange();
  void OnOpenAfterAnimation();
  void OnApplied(const std::vector<shop::RewardData>& granted);
  void OnApplyFail();
  void SetClaimable(bool claimable);
  engine::Routine PlayOut(std::vector<shop::RewardData> granted);
  void EndStep();

  engine::Ref<WindowUIAnimation> window_;
  engine::Ref<engine::RectTransform> body_;
  engine::Ref<engine::Transform> rewardsContent_;
  engine::Ref<engine::GameObject> claimButton_;
  engine::Ref<engine::GameObject> closeButton_;
  std::vector<engine::Ref<FirstPurchaseBonusReward>> rewards_;
  OfferWindowPlacement placement_;
  bool canClaim_ = false;
  bool isReady_ = false;
  bool isNeedToSendCheckEvent_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
