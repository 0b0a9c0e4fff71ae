#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace events {
struct QuestGameEventQuestData;
}

namespace progression {

struct QuestData;
struct QuestsConfig;
struct SeasonQuestConfig;
struct SeasonQuestData;

// One quest row of the end-of-run pages: its icon or hero portrait, description, token reward and
// a bar that counts from the quest's value before the run up to its value now.
class StatisticPanelQuestSlot final : public engine::Component {
 public:
  static constexpr const char* kCompleteBarSprite = "QuestBarComplete";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  // Fills the slot with the quest of that slot number and starts its count; a collected quest
  // hides the slot.
  void UpdateQuest(int questSlot, const QuestData& quest, const QuestsConfig& config);
  // The same for a season quest, its target the tier it is on; a quest past its last tier hides the slot.
  void UpdateSeasonQuest(const SeasonQuestData& quest, const SeasonQuestConfig& config);
  // An event quest with its points, event and coin pictures, counting from its value before the run.
  void UpdateEventQuest(const events::QuestGameEventQuestData& quest, int startValue);

  const engine::Text* progressText() const { return progressText_.get(); }
  const engine::Image* progressBar() const { return progressBar_.get(); }
  const engine::Text* descriptionText() const { return descriptionText_.get(); }
  const engine::Text* rewardText() const { return rewardText_.get(); }
  const engine::Image* icon() const { return icon_.get(); }
  const engine::Image* rewardIcon() const { return rewardIcon_.get(); }

 private:
  engine::Routine BarAnimation(int start, int progress, int maxProgress);
  void ShowValue(int value, float fill, int maxProgress);
  void ShowIcon(const std::string& icon, bool heroQuest, const std::string& heroName);

  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> iconHero_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<engine::Text> rewardText_;
  engine::Ref<engine::Image> rewardIcon_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::Image> progressBar_;
};

}  // namespace progression
