#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// One step of an event quest's reward ladder: its number, a mark once claimed or while it waits
// for its claim, and the bar towards the next step, which the last one has not.
class EventQuestProgressSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetNumber(int number);
  void SetAsGetted();
  void SetAsNext();
  void SetAsLast();

  bool isLast() const { return isLast_; }
  bool isGetted() const;
  bool isNext() const;
  bool isBarShown() const;

 private:
  engine::Ref<engine::GameObject> rewardGettedImage_;
  engine::Ref<engine::GameObject> rewardNextImage_;
  engine::Ref<engine::Text> number_;
  engine::Ref<engine::GameObject> progressBarBg_;
  engine::Ref<engine::GameObject> progressBar_;
  bool isLast_ = false;
};

}  // namespace progression
