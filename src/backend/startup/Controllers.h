#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace social {
class DeeplinkManager;
}
namespace shop {
class BigAdsChestController;
class DailyRewardsController;
}
namespace offers {
class DailyOffersController;
}
namespace progression {
class LevelRewardsController;
}

namespace backend {

// The persistent bootstrap: the first one survives scene loads and initialises the five feature
// controllers once per process; a later copy destroys its own object. It must start before the
// store becomes ready, since the controllers subscribe to readiness events.
class Controllers final : public engine::Component {
 public:

  void set_deeplinkManager(social::DeeplinkManager* c);
  void set_bigAdsChestController(shop::BigAdsChestController* c);
  void set_dailyRewardsController(shop::DailyRewardsController* c);
  void set_dailyOffersController(offers::DailyOffersController* c);
  void set_levelRewardsController(progression::LevelRewardsController* c);

  void Awake() override;
  void Start() override;

 private:
  void InitControllers();

  bool isInstance_ = false;
  engine::Ref<social::DeeplinkManager> deeplinkManager_;
  engine::Ref<shop::BigAdsChestController> bigAdsChestController_;
  engine::Ref<shop::DailyRewardsController> dailyRewardsController_;
  engine::Ref<offers::DailyOffersController> dailyOffersController_;
  engine::Ref<progression::LevelRewardsController> levelRewardsController_;
};

}  // namespace backend
