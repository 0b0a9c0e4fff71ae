#pragma once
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

// The game-mode panel's block of main modes (adventure, hard mode, expedition): while the hard mode
// is locked its entry is hidden and the block narrows to one column; its unlock widens it again.
class GameMainModesPanel final : public engine::Component {
 public:
  static constexpr float defaultWidth = 1367;
  static constexpr float oneColumnWidth = 700;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  int activeModes() const { return activeModes_; }

 private:
  void OnGameEventsLoaded();
  void OnGameModeUnlock(const run::GameModeType& mode);
  void SetWidth(float width);

  engine::Ref<engine::GameObject> hardMode_;
  engine::Ref<engine::RectTransform> rectTransform_;
  int activeModes_ = 3;
  core::Subscriptions subs_;
};

}  // namespace ui
