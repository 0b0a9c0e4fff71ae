#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace hud {

// The tutorial's extra on a jinn's map sign: the first time the map opens it shows a tip pointing
// the newcomer to the jinn, which goes at the tutorial's next map tip.
class JinnForTutorIcon final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  bool isShown() const { return isShown_; }
  bool isTipShown() const;

 private:
  void OnMapOpen();
  void OnNextMapTipClick();

  engine::Ref<engine::GameObject> tip_;
  bool isShown_ = false;
  core::Subscriptions subs_;
};

}  // namespace hud
