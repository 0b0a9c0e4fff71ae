#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class ChangeScaleAnimation;
class SButton;
}  // namespace ui

namespace events {

struct QuestsEventReward;

// One reward on the quests event's points track: its picture or amount, the points it needs, the
// stretch of bar towards the next reward, a pulse while it can be taken and a check mark once
// taken. A click only goes on the bus, with the slot's place for the grant's animation.
class QuestEventRewardSlot : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // The reward's look, tested in order: chest, gold, ingots, crystals, hero, skin.
  void SetReward(const QuestsEventReward& reward);
  void SetPoints(int points);
  void AllowPickReward();
  void SetReceived();
  // The last reward has no bar towards a next one.
  void HideProgressBar();
  bool HasProgressBar() const;
  void SetProgress(float fill);

  int pointsNeed() const { return pointsNeed_; }
  bool isReceived() const { return isReceived_; }
  bool canPick() const;
  float progress() const;

  virtual void OnApplyButtonClick();

 private:
  void ShowAmount(engine::GameObject& view, int amount);

  engine::Ref<engine::Image> chestRewardImage_;
  engine::Ref<engine::GameObject> goldReward_;
  engine::Ref<engine::GameObject> crystalsReward_;
  engine::Ref<engine::GameObject> ingotsReward_;
  engine::Ref<engine::Image> heroRewardImage_;
  engine::Ref<engine::Image> skinRewardImage_;
  engine::Ref<engine::GameObject> reward_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::GameObject> progressBarPanel_;
  engine::Ref<engine::Text> pointsText_;
  engine::Ref<engine::GameObject> checker_;
  engine::Ref<ui::ChangeScaleAnimation> scaleAnimation_;
  engine::Ref<ui::SButton> applyRewardButton_;
  int pointsNeed_ = 0;
  bool isReceived_ = false;
};

}  // namespace events
