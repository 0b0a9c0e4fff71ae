#pragma once
#include "engine/Ref.h"
#include "src/progression/progresspass/ProgressPassSlot.h"

namespace core {
struct ProgressReward;
}
namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace progression {

// A track slot that stands for one reward and its task: its number, the task's text, the objective
// shown until the task is complete, the bars to its neighbours and the number's collected background.
class ProgressPassTaskSlot : public ProgressPassSlot {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void ShowLeftProgressBar() override;
  void ShowRightProgressBar() override;
  void ShowNumerGoldBg() override;
  void HideObjective() override;
  void SetNumber(int number) override;

 protected:
  // None until the pass gives the slot its entry.
  const core::ProgressReward* reward() const;
  void ShowCondition();

 private:
  engine::Ref<engine::Text> numberText_;
  engine::Ref<engine::Text> conditionText_;
  engine::Ref<engine::GameObject> objective_;
  engine::Ref<engine::GameObject> leftBar_;
  engine::Ref<engine::GameObject> rightBar_;
  engine::Ref<engine::GameObject> numberGoldBg_;
};

}  // namespace progression
