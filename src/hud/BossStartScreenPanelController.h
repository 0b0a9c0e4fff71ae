#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class LocalizedText;
class WidgetTable;
}  // namespace engine

namespace progression {
class StarsPanelController;
}

namespace hud {

// The start screen's boss caption: the boss's name and a row of stars lit up to the player's best
// grade against it.
class BossStartScreenPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void ShowStars(int count);
  void SetBossName(const std::string& term);
  void ShowPanel();
  void HidePanel();

  int litStars() const;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::LocalizedText> bossName_;
  engine::Ref<progression::StarsPanelController> stars_;
};

}  // namespace hud
