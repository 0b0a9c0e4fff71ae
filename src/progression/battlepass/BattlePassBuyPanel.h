#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/battlepass/PassPurchase.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace progression {

class PassSeasonContent;

// The pop-up over the battle pass window that sells the current pass (the seasonal or the explorer
// pass) with its season's picture, bonuses and unique reward.
class BattlePassBuyPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const { return shown_; }
  PassSeasonContent* content() const { return content_.get(); }
  engine::GameObject* battlePassContent() const { return battlePassContent_.get(); }
  engine::GameObject* explorerPassContent() const { return explorerPassContent_.get(); }

  void Open();
  void Hide();
  void OnBuyClick();

 private:
  void OnActivate(bool explorerPass);
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<PassSeasonContent> content_;
  engine::Ref<engine::GameObject> battlePassContent_;
  engine::Ref<engine::GameObject> explorerPassContent_;
  PassPurchase purchase_;
  bool shown_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
