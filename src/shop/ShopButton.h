#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace shop {

// The menu's shop button's marks: a starter pack not yet looked at, the big advertisement chest
// ready to open (its highlight goes at the button's next click), and free gold for advertisements.
class ShopButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  bool offersMarkShown() const;
  bool highlineShown() const;
  bool goldAdShown() const;

 private:
  void OnNewOffersFind(bool found);
  void OnBigAdsChestUpdated();
  void OnGoldAdsActive();
  void OnResourceTabActive();
  void OnClick();

  engine::Ref<engine::GameObject> highline_;
  engine::Ref<engine::GameObject> offersAttentionMark_;
  engine::Ref<engine::GameObject> rewardMark_;
  engine::Ref<engine::GameObject> goldAd_;
  core::Subscriptions subs_;
};

}  // namespace shop
