/*
 * Declares a panel that stays subscribed to time-mode info clicks between Awake and OnDestroy and
 * fills its widgets from the event it receives.
 */
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEvent.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// The time-mode event's info: its map's picture and the event's name.
class TimeModeInfo final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  bool isShown() const;
  // Both accessors dereference their Ref, so they may be called only while the widgets are bound.
  engine::Image& mapImage() const { return *mapImage_; }
  engine::Text& mapName() const { return *mapName_; }

 private:
  void OnInfoButtonClick(const std::shared_ptr<events::TimeModeEventData>& event);
  void OnCloseClick();

  // The part that is switched on and off; the picture and the name lie under it.
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Image> mapImage_;
  engine::Ref<engine::Text> mapName_;
  core::Subscriptions subs_;
};

}  // namespace ui
