#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/modes/trials/MapDifficult.h"
#include "src/modes/trials/TrialsMapsData.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace modes {

// One reward of a map slot: its picture and count.
class TrialsMapRewardSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  engine::Image& rewardImage() const { return *rewardImage_; }
  engine::Text& rewardCount() const { return *rewardCount_; }

 private:
  engine::Ref<engine::Image> rewardImage_;
  engine::Ref<engine::Text> rewardCount_;
};

// One of the window's three maps: its picture, name, rewards (chest, gold, ingots), the complete
// mark, the lock until the easier map is complete, and the play button, locked below the energy a
// start costs. A click publishes OnGameModeTrialsPlayClick; the button stays off until the slot is
// made again.
class TrialsMapModeSlot final : public engine::Component {
 public:
  static constexpr int kChestReward = 0;
  static constexpr int kGoldReward = 1;
  static constexpr int kIngotsReward = 2;

  static void BindWidgets(engine::WidgetTable& t);

  void SetMapData(const TrialsMapData& map) { mapData_ = map; }
  void UpdateUI();
  void SetPlayButtonLock(bool locked);
  engine::Transform& GetGoldRewardSlotTransform() const;
  engine::Transform& GetIngotsRewardSlotTransform() const;
  engine::Vector3 GetTokensPoint() const;

  const TrialsMapData& mapData() const { return mapData_; }
  TrialsMapRewardSlot& rewardSlot(int index) const;
  engine::GameObject& completePanel() const { return *completePanel_; }
  engine::GameObject* lockPanel() const { return lockPanel_.get(); }
  engine::GameObject& locketPlayButton() const { return *locketPlayButton_; }
  ui::SButton& playButton() const { return *playButton_; }
  engine::Text& mapName() const { return *mapName_; }

 private:
  void OnPlayClick();

  engine::Ref<engine::Image> mapImage_;
  engine::Ref<engine::Text> mapName_;
  engine::Ref<engine::GameObject> locketPlayButton_;
  engine::Ref<engine::GameObject> completePanel_;
  engine::Ref<engine::GameObject> lockPanel_;
  engine::Ref<ui::SButton> playButton_;
  engine::Ref<TrialsMapRewardSlot> chestReward_;
  engine::Ref<TrialsMapRewardSlot> goldReward_;
  engine::Ref<TrialsMapRewardSlot> ingotsReward_;
  TrialsMapData mapData_;
};

// The trials card of the events list: the day's three maps, the energy with its refill countdown
// and the countdown to the next maps. The trials controller drives it once the list hands it over.
// While the mode is locked it shows how to unlock it in place of the maps.
class TrialsModeWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  // The first call publishes OnTrialsWindowAppearEvent; later ones do nothing.
  void SetWindowToController();
  void SetMap(const TrialsMapData& map);
  void UpdateEnergyValue(int value, int maximum, int minimum);
  void UpdateEnergyTimer(engine::TimeSpan timeLeft);
  void UpdateTimer(engine::TimeSpan timeLeft);
  void ShowBlockScreen();
  void HideBlockScreen();
  engine::Transform& GetGoldRewardSlotTransform(MapDifficult difficult) const;
  engine::Transform& GetIngotsRewardSlotTransform(MapDifficult difficult) const;
  // Arms the battle pass button's token flight from the map's picture.
  void PlayTokensAnimation(MapDifficult difficult);
  void PlayEnergyEnimation(std::function<void()> onEnd);
  void ShowLockedPanel(const std::string& text);
  void HideLockedPanel();

  bool isSetted() const { return isSetted_; }
  TrialsMapModeSlot& SlotOf(MapDifficult difficult) const;
  engine::Text& timerText() const { return *timerText_; }
  engine::Text& energyTimerText() const { return *energyTimerText_; }
  engine::Text& energyText() const { return *energyText_; }
  engine::GameObject& blockScreen() const { return *blockScreen_; }
  engine::GameObject& lockedPanel() const { return *lockedPanel_; }

 private:
  engine::Ref<engine::Transform> eventsScreenTransform_;
  engine::Ref<engine::GameObject> blockScreen_;
  engine::Ref<engine::RectTransform> energyIcon_;
  engine::Ref<TrialsMapModeSlot> easyMapSlot_;
  engine::Ref<TrialsMapModeSlot> normalMapSlot_;
  engine::Ref<TrialsMapModeSlot> hardMapSlot_;
  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::Text> energyTimerText_;
  engine::Ref<engine::Text> energyText_;
  engine::Ref<engine::GameObject> mapsPart_;
  engine::Ref<engine::GameObject> lockedPanel_;
  engine::Ref<engine::Text> lockedText_;
  bool isSetted_ = false;
};

}  // namespace modes
