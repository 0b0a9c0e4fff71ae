#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace progression {

class StatisticCardController;

// The row of value cards under the players' rows: the cards below it, in their order, appear one
// after another, each given appearTime seconds.
class OtherStatisticLineController final : public engine::Component {
 public:
  void Awake() override;

  void StartAppearCards();
  const std::vector<engine::Ref<StatisticCardController>>& cards() const { return cards_; }
  float appearTime() const { return appearTime_; }

 private:
  engine::Routine AppearCards();

  std::vector<engine::Ref<StatisticCardController>> cards_;
  float appearTime_ = 1.0f;
  engine::Coroutine routine_;
};

}  // namespace progression
