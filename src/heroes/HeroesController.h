#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "src/core/events/Subscriptions.h"

namespace heroes {

// The player's hero roster, loaded once the battle pass data is ready.
class HeroesController final : public engine::Component {
 public:
  // A training game runs: the device-local "IsTraining" reads 1 (it outlives the application).
  static bool IsTrainingGame();

  bool IsHeroOpened(const std::string& heroName) const;
  // Opens the hero when the roster lacks it; before the roster is loaded, once it is.
  void CheckHeroControllerAndOpenHero(const std::string& heroName);

  void Awake() override;

 private:
  void OnBattlePassDataReady();
  void OnChooseOldSave();
  void Open(const std::string& heroName);
  core::Subscriptions subs_;
};

}  // namespace heroes
