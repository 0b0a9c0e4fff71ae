#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct LevelMap;
struct LevelSelectEventArgs;
}  // namespace core
namespace engine {
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace run {

class LevelCreateController;

// One slot of the level map: its place in its branch, read when it starts, and whether the
// branch's stored progress opens it. An open slot is chosen with its button.
class LevelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // "Branch_" + branch + "open_level_index": the device's highest open slot of that branch.
  static std::string ProgressKeyOf(int branchIndex);

  void Start() override;
  void OnDestroy() override;

  // The level list this slot starts; set with the slot.
  const core::LevelMap* levelMap() const { return levelMap_; }
  void set_levelMap(const core::LevelMap* levelMap) { levelMap_ = levelMap; }
  bool isBlocked() const { return isBlocked_; }
  int branchIndex() const { return branchIndex_; }
  int LevelIndex() const { return levelIndex_; }
  const std::string& ProgressKey() const { return progressKey_; }
  bool isSelected() const;

  // Ignored while locked; otherwise frames this slot and tells the map.
  void SelectLevel();

 private:
  void SetLevelSelected(core::LevelSelectEventArgs* const& args);
  void GetLevelSlotIndex();
  void UpdateCurrentProgress();

  engine::Ref<engine::GameObject> selectedBorder_;
  engine::Ref<engine::GameObject> hover_;
  engine::Ref<engine::Text> number_;
  const core::LevelMap* levelMap_ = nullptr;
  bool isBlocked_ = true;
  int branchIndex_ = 0;
  int levelIndex_ = 0;
  std::string progressKey_;
  engine::Ref<LevelCreateController> heroLevelProgress_;
  core::Subscriptions subs_;
};

}  // namespace run
