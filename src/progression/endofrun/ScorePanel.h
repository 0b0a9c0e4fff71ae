#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// The end-of-run score: the run level and the best level pop in, then the share of players beaten
// counts up to the world's table entry for the run level.
class ScorePanel final : public engine::Component {
 public:
  // One step of the count from shown toward target: the next value, and whether it waits 0.1 s
  // (the last few points) instead of one physics step.
  struct CountStep {
    int next;
    bool slow;
  };
  static CountStep NextCount(float target, int shown);
  // The final percentage text: whole numbers without decimals, fractions exactly.
  static std::string PercentText(float value);

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  // The whole sequence; the statistic panel awaits it.
  engine::Routine AppearPanel();

  const engine::Text* scorePercent() const { return scorePercent_.get(); }

 private:
  engine::Routine Pop(engine::Transform& part);

  float fadeDuration_ = 0.25f;
  float scaleDuration_ = 0.2f;
  std::string scoreSound_ = "scoreChange";
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> yourLevel_;
  engine::Ref<engine::Text> maxLevel_;
  engine::Ref<engine::Text> scorePercent_;
  engine::Ref<engine::Text> youBeat_;
  engine::Ref<engine::Text> ofPlayers_;
  engine::Ref<engine::GameObject> scoreRT_;
};

}  // namespace progression
