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

namespace progression {

// What every quest card of the quests tab shows, daily, special or season: one of its state groups
// (in progress, complete to claim, empty), its face (icon or hero portrait, description, token
// reward) and its progress.
class QuestCard : public engine::Component {
 protected:
  enum class State { empty, progress, complete };

  static void BindCard(engine::WidgetTable& t);

  // An empty card shows no face.
  void ShowState(State state);
  // The quest's icon, or the portrait of the hero a hero quest names.
  void ShowIcon(const std::string& icon, bool heroQuest, const std::string& heroName);
  void ShowProgress(int progress, int target);
  void ShowClaimLabel();

  engine::Ref<engine::GameObject> progressBg_;
  engine::Ref<engine::GameObject> completeBg_;
  engine::Ref<engine::GameObject> emptyBg_;
  engine::Ref<engine::GameObject> face_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Image> heroIcon_;
  engine::Ref<engine::Text> description_;
  engine::Ref<engine::Text> reward_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::Text> getRewardText_;
};

}  // namespace progression
