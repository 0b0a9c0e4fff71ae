#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventChestData.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {

// The chest event's countdown entry in the main menu's offers bar; pressed, it opens the event's
// pop-up. Shown while the event's chest can be bought.
class GameEventChestPanel final : public engine::Component {
 public:
  static constexpr const char* ENDS_IN_DAYS_LOCALIZATION_KEY = "tkTimeEndsInDays";
  static constexpr const char* ENDS_IN_HOURS_LOCALIZATION_KEY = "tkTimeEndsInHours";

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;
  void OnDestroy() override;

  bool isShown() const;
  const engine::Text* endsInLabel() const { return endsInLabel_.get(); }

  void Show();
  void Hide();
  void OnButtonClicked();

 private:
  using EventRef = std::shared_ptr<const GameEventChestData>;

  void OnGameEventChestPurchaseAvailable(const EventRef& data);
  void OnEventChestTimeChanged(const EventRef& data);
  void OnGameEventChestFinished(const EventRef& data);
  void UpdateTimeView();

  engine::Ref<engine::GameObject> contentContainer_;
  engine::Ref<engine::Image> gameEventChestIcon_;
  engine::Ref<engine::Text> endsInLabel_;
  EventRef gameEventData_;
  core::Subscriptions subs_;
};

}  // namespace events
