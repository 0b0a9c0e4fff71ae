#pragma once
#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class RewardsTable;
}

namespace progression {

// The per-world progress pass: its rewards table, loaded once the A/B tests are ready and
// forgotten when the player goes back to an old save. Lives across scene loads with the bootstrap.
class LevelRewardsController final : public engine::Component {
 public:

  void set_rewardsTable(const core::RewardsTable* table) { rewardsTable_ = table; }
  const core::RewardsTable* rewardsTable() const { return rewardsTable_; }
  bool isLoaded() const { return isLoaded_; }

  // Called once by the start-up bootstrap; takes the default table when none is set.
  void Init();
  void SetTestConfig();

 private:
  void OnABTestsReady();
  void OnChooseOldSave();

  const core::RewardsTable* rewardsTable_ = nullptr;
  bool isLoaded_ = false;
  bool isInited_ = false;
  core::Subscriptions subs_;
};

}  // namespace progression
