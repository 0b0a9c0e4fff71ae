#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/GameModeType.h"

namespace engine {
class GameObject;
class RectTransform;
class WidgetTable;
}  // namespace engine

namespace ui {

// The game-mode panel's line of running time-mode and survival events, beside the main modes. It
// is made anew at each read of the events; a locked mode's buttons stand hidden until the mode
// unlocks. The line is two buttons high and as wide as its columns; an empty line hides.
class GameEventsPanel final : public engine::Component {
 public:
  static constexpr const char* timeModeButtonPrefab = "TimeModeButton";
  static constexpr const char* survivalModeButtonPrefab = "SurvivalModeButton";
  static constexpr float kButtonWidth = 625;
  static constexpr float kColumnSpacing = 35;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  const std::vector<engine::Ref<engine::GameObject>>& eventsButtons() const { return eventsButtons_; }
  int activeEventsCount() const { return activeEventsCount_; }
  engine::RectTransform& content() const { return *content_; }

 private:
  void OnGameEventsLoaded();
  void OnGameModeUnlock(const run::GameModeType& mode);
  void UpdateLineWidth();
  // A button of the template for the event, hidden and uncounted while its mode is locked.
  engine::GameObject* AddButton(const char* prefab, bool unlocked);

  engine::Ref<engine::RectTransform> content_;
  std::vector<engine::Ref<engine::GameObject>> eventsButtons_;
  int activeEventsCount_ = 0;
  core::Subscriptions subs_;
};

}  // namespace ui
