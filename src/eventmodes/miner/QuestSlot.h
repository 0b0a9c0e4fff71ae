#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace eventmodes::miner {

// One miner quest's row: its pickaxes, description and progress, and a claim or a start button.
// The start button goes on the bus (OnStartQuestClickEvent); the claim calls onQuestClaimClick.
class QuestSlot final : public engine::Component {
 public:
  static constexpr const char* kLayout = "MinerQuestSlot";

  static void BindWidgets(engine::WidgetTable& t);

  void SetReward(int pickaxes);
  void SetDescription(const std::string& text);
  void SetProgress(int current, int target);
  void ShowClaimButton();
  void HideClaimButton();
  void ShowStartButton();
  void HideStartButton();
  engine::Vector3 GetAnimationPoint() const;

  std::function<void(int)> onQuestClaimClick;
  int number = 0;

 private:
  void OnClaimButtonClick();
  void OnStartButtonClick();

  engine::Ref<engine::Text> rewardCount_;
  engine::Ref<engine::Text> questDescription_;
  engine::Ref<engine::Text> progressText_;
  engine::Ref<engine::Image> progressBar_;
  engine::Ref<ui::SButton> claimButton_;
  engine::Ref<ui::SButton> startButton_;
};

}  // namespace eventmodes::miner
