/*
 * Brings up the five feature controllers in a fixed order, deep links first and level rewards
 * last. Awake decides whether this object is the one that is kept, and Start acts on that answer,
 * so the setters must have run before Start.
 */
#include "src/backend/startup/Controllers.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/offers/DailyOffersController.h"
#include "src/progression/LevelRewardsController.h"
#include "src/shop/BigAdsChestController.h"
#include "src/shop/DailyRewardsController.h"
#include "src/social/DeeplinkManager.h"

namespace backend {
namespace {
template <class T>
void InitController(const engine::Ref<T>& controller, const char* name) {
  // An unset reference is logged by name and skipped, so one missing controller doesn't stop the
  // ones after it from being initialised.
  if (T* c = controller.get()) {
    c->Init();
  } else {
    engine::Log::Error(std::string("Controllers: no ") + name + " set");
  }
}
}  // namespace

void Controllers::set_deeplinkManager(social::DeeplinkManager* c) { deeplinkManager_ = c; }
void Controllers::set_bigAdsChestController(shop::BigAdsChestController* c) { bigAdsChestController_ = c; }
void Controllers::set_dailyRewardsController(shop::DailyRewardsController* c) { dailyRewardsController_ = c; }
void Controllers::set_dailyOffersController(offers::DailyOffersController* c) { dailyOffersController_ = c; }
void Controllers::set_levelRewardsController(progression::LevelRewardsController* c) { levelRewardsController_ = c; }

// The result is remembered because Start checks it: a later copy keeps false and initialises
// nothing.
void Controllers::Awake() { isInstance_ = engine::Singleton<Controllers>::KeepFirst(*this); }

// The references are set with the scene after creation, so the controllers start here.
void Controllers::Start() {
  if (isInstance_) InitControllers();
}

void Controllers::InitControllers() {
  engine::Log::Info(">>>>>>>>>>>InitControllers");
  InitController(deeplinkManager_, "deeplinkManager");
  InitController(bigAdsChestController_, "bigAdsChestController");
  InitController(dailyRewardsController_, "dailyRewardsController");
  InitController(dailyOffersController_, "dailyOffersController");
  InitController(levelRewardsController_, "levelRewardsController");
}

}  // namespace backend
