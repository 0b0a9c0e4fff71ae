#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct PlayerCreateEventArgs;
}
namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace hud {

// A new account's one-time tip that points at the objectives list, two seconds after its hero
// comes up; closing it marks it seen in the store.
class ObjectivesTutorial final : public engine::Component {
 public:
  static constexpr float kShowDelay = 2.0f;
  static constexpr const char* kSeenKey = "ObjectivesTutorial";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;
  void CloseTip();

  bool isShown() const;

 private:
  void OnPlayerCreate(core::PlayerCreateEventArgs* const& args);
  void Show(bool shown);
  engine::Routine ShowLater();

  engine::Ref<engine::GameObject> closeTipButton_;
  engine::Ref<engine::GameObject> tip_;
  bool waiting_ = false;
  core::Subscriptions subs_;
};

}  // namespace hud
