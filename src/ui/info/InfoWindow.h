#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/ui/info/InfoWindowType.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine

namespace ui {

// A window explaining one feature: its content shows when an info button of its type is pressed
// and hides on its got-it button. A window with the two bodies of the progress pass ("premiumPass"
// and "oldPass" beside its text) shows the one the account's A/B variant has.
class InfoWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Hides the content and listens to the info buttons.
  void Awake() override;

  InfoWindowType infoWindowType() const { return infoWindowType_; }
  // Set by the screen that holds the window.
  void set_infoWindowType(InfoWindowType type) { infoWindowType_ = type; }
  bool isShown() const;

  void OnInfoButtonClick(const InfoWindowType& type);
  void OnGotItButtonClick();

 private:
  InfoWindowType infoWindowType_ = InfoWindowType::BattlePass;
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> premiumPass_;
  engine::Ref<engine::GameObject> oldPass_;
  core::Subscriptions subs_;
};

}  // namespace ui
