/*
 * A panel driven by the info-click event: its visible part is one child object, and whether it is
 * shown is read from that child.
 */
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEvent.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace ui {

// The survival event's info.
class SurvivalModeInfo final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  bool isShown() const;

 private:
  void OnInfoButtonClick(const std::shared_ptr<events::SurvivalModeEventData>& event);
  void OnCloseClick();

  engine::Ref<engine::GameObject> content_;
  // Filled in Awake and cleared in OnDestroy.
  core::Subscriptions subs_;
};

}  // namespace ui
