#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace eventmodes {

// The pass screen's block of a win-streak event: the bonus the streak adds to a won run's points
// and the wins in a row so far.
class WinStreakUI final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The coin, "+" and the bonus text, the streak text; both panels shown.
  void Set(const std::string& coinSprite, const std::string& bonusValue, const std::string& streakCount);
  // For an event without a streak.
  void Hide();

 private:
  engine::Ref<engine::Image> coin_;
  engine::Ref<engine::Text> winStreakBonusValueText_;
  engine::Ref<engine::Text> winStreakBonusCountText_;
  engine::Ref<engine::GameObject> bonusValuePanel_;
  engine::Ref<engine::GameObject> bonusCountPanel_;
};

}  // namespace eventmodes
