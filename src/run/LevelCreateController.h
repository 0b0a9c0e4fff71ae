#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/LevelSlot.h"

namespace core {
struct LevelSelectEventArgs;
}
namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
class WidgetTable;
}  // namespace engine

namespace run {

// The menu's level map: the branches of level slots, the chosen slot written into the run room's
// "levelMap", "levelProgressKey" and "levelIndex", and the start of the chosen level, which raised
// event 0 asks the room's master for.
class LevelCreateController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr std::uint8_t START_LEVEL_EVENT = 0;
  static constexpr const char* kDefaultProgressKey = "Branch_1open_level_index";
  // Seconds between asking the master and starting on this client.
  static constexpr float kStartDelay = 5.0f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnJoinedRoom() override;

  void Open();
  void Close();
  bool isOpen() const;
  // Raises event 0 to the room, then starts the level through the main menu.
  void ApplyLevel();

  const std::vector<LevelSlot>& branches() const { return branches_; }
  int levelMapIndex() const { return levelMapIndex_; }
  const std::string& progressKey() const { return progressKey_; }
  int levelIndex() const { return levelIndex_; }

 private:
  void BuildBranches();
  void GetSelectedLevelInfo(core::LevelSelectEventArgs* const& args);
  // The current choice into the room's properties; outside a room nothing is written.
  void WriteChoice() const;
  engine::Routine WaitAndStartLevel();

  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::GameObject> loadingPanel_;
  engine::Ref<engine::Transform> branchesRoot_;
  std::vector<LevelSlot> branches_;
  int levelMapIndex_ = 0;
  std::string progressKey_ = kDefaultProgressKey;
  int levelIndex_ = 1;
  bool starting_ = false;
  core::Subscriptions subs_;
};

}  // namespace run
