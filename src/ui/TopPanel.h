#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// The main menu's top currency bar: the player's name, the currencies and the rewards button. The
// battle pass, shop and rewards windows tell it when they open; it then stands aside by that
// window's offset (menu data), the battle pass winning over the shop and the shop over the rewards.
class TopPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  void SetBattleState(bool state);
  void SetRewardsState(bool state);
  void SetShopState(bool isOpen);
  void UpdateOffset();
  // Puts the bar where it is held (anchoredPosition).
  void OnPanelRefresh();

  bool isRewardsOpen() const { return isRewardsOpen_; }
  engine::Vector2 anchoredPosition() const { return anchoredPosition_; }
  engine::Text* playerNameText() const { return playerNameText_.get(); }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

 private:
  void OpenRewards();
  void OnNameConfirmed(const std::string& name);

  engine::Ref<engine::Text> playerNameText_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> rectTransform_;
  float shopOffset_ = 0;
  float rewardsOffset_ = 0;
  float battlepassOffset_ = 0;
  engine::Vector2 anchoredPosition_{0, 0};
  float defaultX_ = 0;
  float defaultY_ = 0;
  bool isBattlePassOpen_ = false;
  bool isShopOpen_ = false;
  bool isRewardsOpen_ = false;
  core::Subscriptions subs_;
};

}  // namespace ui
