#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class LocalizedText;
class Transform;
class WidgetTable;
}  // namespace engine

namespace hud {

// The start screen's boss caption: the boss's name and a row of stars ("Stars", one child per
// star) lit up to the player's best grade against it.
class BossStartScreenPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // Lights that many stars, clamped to the row.
  void ShowStars(int count);
  void SetBossName(const std::string& term);
  void ShowPanel();
  void HidePanel();

  int litStars() const { return litStars_; }

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::LocalizedText> bossName_;
  engine::Ref<engine::Transform> stars_;
  int litStars_ = 0;
};

}  // namespace hud
