#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace devtools {

class PlayerGroupStats;

// The party statistics view: a line per member and the party's coefficients, read from the party
// controller at once when shown and every two seconds while it shows.
class GroupStats final : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 2.0f;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Hides every line and empties the texts; while shown and in a party, fills a line per member
  // (as many as there are lines) and the three texts.
  void UpdateStats();

  const std::vector<PlayerGroupStats*>& playersStats() const { return playersStats_; }
  engine::Text* mobsCoefs() const { return mobsCoefs_.get(); }
  engine::Text* heroCoefs() const { return heroCoefs_.get(); }
  engine::Text* maxLevels() const { return maxLevels_.get(); }
  bool isActive() const { return isActive_; }

 private:
  engine::Routine WaitAndUpdateGroup();

  engine::Ref<PlayerGroupStats> row0_;
  engine::Ref<PlayerGroupStats> row1_;
  engine::Ref<PlayerGroupStats> row2_;
  std::vector<PlayerGroupStats*> playersStats_;
  engine::Ref<engine::Text> mobsCoefs_;
  engine::Ref<engine::Text> heroCoefs_;
  engine::Ref<engine::Text> maxLevels_;
  bool isActive_ = false;
  engine::Coroutine updating_;
};

}  // namespace devtools
