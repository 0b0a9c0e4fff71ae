#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine
namespace player {
struct PlayerStatisticCounters;
}

namespace progression {

// One player's row of the end-of-run statistics; it fades in when made.
class StatisticLineController final : public engine::Component {
 public:
  static constexpr float kAppearSeconds = 0.3f;

  static void BindWidgets(engine::WidgetTable& t);

  void Start() override;

  // The player's name is drawn as written, never as rich text.
  void Set(const player::PlayerStatisticCounters& statistic);
  engine::Text* nameText() const { return name_.get(); }
  engine::Text* damageDealText() const { return damageDeal_.get(); }
  engine::Text* skillsLearnText() const { return skillsLearn_.get(); }

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> name_;
  engine::Ref<engine::Text> damageDeal_;
  engine::Ref<engine::Text> damageGet_;
  engine::Ref<engine::Text> damageBlock_;
  engine::Ref<engine::Text> heal_;
  engine::Ref<engine::Text> gold_;
  engine::Ref<engine::Text> skillsLearn_;
  engine::Ref<engine::Text> controlPoints_;
};

}  // namespace progression
