#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}

namespace events {

struct GameEventChallengeData;
struct GameEventData;

// Tells the player once that a new points event has started: its name, picture, time left and the
// kinds of reward its best rank pays; its go button opens that event's pass window.
class GameEventStartedPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Announces the first new event of an unlocked mode among these; every new event is marked seen.
  // Nothing before the tutorial is passed or while game events are locked.
  void CheckNewEvents(const std::vector<std::shared_ptr<GameEventData>>& active);
  void Show();
  void Hide();

  bool isShown() const;
  const std::shared_ptr<GameEventChallengeData>& eventData() const { return eventData_; }

  std::string goldItemIcon = "ItemGold";
  std::string epicItemIcon = "ItemEpic";
  std::string rareItemIcon = "ItemRare";
  std::string commonItemIcon = "ItemCommon";
  engine::Color timeColor = engine::Color::FromBytes(0xFF, 0xD4, 0x4A);

 private:
  void OnGameEventFinishPanelChecked();
  void OnNewModeOpen(const run::GameModeType& mode);
  void OnRewardPanelClose();
  void OnGoClick();
  void Fill(const GameEventChallengeData& event);

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::Text> gameEventNameText_;
  engine::Ref<engine::Text> timeRemainsText_;
  engine::Ref<engine::Image> eventImage_;
  engine::Ref<engine::Image> eventPassIcon_;
  engine::Ref<engine::GameObject> heroCopiesReward_;
  engine::Ref<engine::GameObject> itemsReward_;
  engine::Ref<engine::Image> itemIcon_;
  engine::Ref<engine::GameObject> goldReward_;
  engine::Ref<engine::GameObject> crystalsReward_;
  engine::Ref<engine::GameObject> ingotsReward_;
  std::shared_ptr<GameEventChallengeData> eventData_;
  bool isShowAfterProgressPAssClose_ = false;
  core::Subscriptions subs_;
};

}  // namespace events
