/*
 * Counts the tokens and event points picked up in a run and keeps the banked token totals. Awake
 * loads the unbanked counts into the shared RunTokens, fills the labels and subscribes; from then
 * on each pick-up event updates the count and its label. Token handlers also save the new count at
 * once, while points are passed to the events manager. Simple tokens and points share one label,
 * so whichever event came last decides what it shows.
 */
#include "src/shop/Tokens.h"

#include <string>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/events/GameEventsManager.h"
#include "src/modes/PointsEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/TokenEvents.h"

namespace shop {
namespace {

// The run's counts, kept across the run's scenes.
struct RunTokens {
  // Pick-ups are added as whole numbers; GetCurrentSimpleTokens converts the value to int for
  // saving and display.
  float simpleTokensGetted = 0;
  int goldTokensGetted = 0;
  int points = 0;
};
// The counts live outside the component, so the static getters work without a Tokens instance.
RunTokens& Run() { return engine::ClientStatic<RunTokens>(); }

// Skips the store write when the value is already there, so adding 0 tokens writes nothing.
void SetIfChanged(const std::string& key, int val) {
  if (val != backend::NetworkPrefs::GetInt(key)) backend::NetworkPrefs::SetInt(key, val);
}

// 0: no cap in this mode.
int PickUpCap() {
  switch (run::GameModeController::gameMode()) {
    case run::GameModeType::adventure: return Tokens::maxTokensAdventure;
    case run::GameModeType::expedition: return Tokens::maxTokensExpedition;
    case run::GameModeType::trials: return Tokens::maxTokensTrials;
    default: return 0;
  }
}

}  // namespace

void Tokens::BindWidgets(engine::WidgetTable& t) {
  t.Widget("simpleTokens", &Tokens::simpleTokens_);
  t.Widget("goldTokens", &Tokens::goldTokens_);
}

int Tokens::GetSimpleTokens() { return backend::NetworkPrefs::GetInt("SimpleTokens"); }
void Tokens::SaveSimpleTokens(int val) { SetIfChanged("SimpleTokens", val); }
void Tokens::AddSimpleTokens(int n) { SaveSimpleTokens(GetSimpleTokens() + n); }
// There is no floor: taking 30 from a balance of 20 stores -10, so the caller has to check the
// balance first. ReduceGoldTokens works the same way.
void Tokens::ReduceSimpleTokens(int n) { SaveSimpleTokens(GetSimpleTokens() - n); }

// The device settings hold this value. GetOldTokensSave uses the same key name in NetworkPrefs,
// which is a separate value, so resetting one leaves the other alone.
int Tokens::GetSimpleTokensGetted() { return engine::DeviceSettings::GetInt("SimpleTokensGetted"); }
void Tokens::SaveSimpleTokensGetted(int val) { engine::DeviceSettings::SetInt("SimpleTokensGetted", val); }

int Tokens::GetGoldTokens() { return backend::NetworkPrefs::GetInt("GoldTokens"); }
void Tokens::SeveGoldTokens(int val) { SetIfChanged("GoldTokens", val); }
void Tokens::AddGoldTokens(int n) { SeveGoldTokens(GetGoldTokens() + n); }
void Tokens::ReduceGoldTokens(int n) { SeveGoldTokens(GetGoldTokens() - n); }

int Tokens::GetGoldTokensGetted() { return backend::NetworkPrefs::GetInt("GoldTokensGetted"); }
void Tokens::SaveGoldTokensGetted(int val) { backend::NetworkPrefs::SetInt("GoldTokensGetted", val); }

int Tokens::GetOldTokensSave() { return backend::NetworkPrefs::GetInt("SimpleTokensGetted"); }
void Tokens::ResetOldTokensSave() { backend::NetworkPrefs::SetInt("SimpleTokensGetted", 0); }

// Modes other than expedition and trials get the adventure cap of 200 here, whereas PickUpCap
// reports no cap for modes it does not list.
int Tokens::GetMaxTokens() {
  const run::GameModeType mode = run::GameModeController::gameMode();
  return mode == run::GameModeType::expedition || mode == run::GameModeType::trials ? maxTokensExpedition
                                                                                     : maxTokensAdventure;
}

int Tokens::GetPoints() { return Run().points; }

int Tokens::GetCurrentSimpleTokens() { return static_cast<int>(Run().simpleTokensGetted); }
int Tokens::GetCurrentGoldTokens() const { return Run().goldTokensGetted; }

void Tokens::Awake() {
  Run().points = 0;
  // A resumed run adds to what it counted before.
  Run().simpleTokensGetted = static_cast<float>(GetSimpleTokensGetted());
  Run().goldTokensGetted = GetGoldTokensGetted();
  simpleTokens_->set_text(std::to_string(GetCurrentSimpleTokens()));
  goldTokens_->set_text(std::to_string(GetCurrentGoldTokens()));
  // Subscribing comes last, once the saved counts are loaded, so a pick-up adds to them instead of
  // being overwritten.
  subs_.Add<OnSimpleTokensGetEvent>(this, &Tokens::OnSimpleTokensGet);
  subs_.Add<OnGoldTokensGetEvent>(this, &Tokens::OnGoldTokensGet);
  subs_.Add<OnCheatSimpleTokensGetEvent>(this, &Tokens::OnCheatSimpleTokensGet);
  subs_.Add<modes::OnPointsGotEvent>(this, &Tokens::OnPointsGot);
}

void Tokens::OnSimpleTokensGet(const int& count) {
  RunTokens& run = Run();
  run.simpleTokensGetted += static_cast<float>(count);
  std::string suffix;
  const int cap = PickUpCap();
  // Reaching the cap exactly counts as full. In adventure, 195 plus a pick-up of 10 gives 205,
  // which is cut to 200 and shown with the suffix; 195 plus 5 gets the suffix too.
  if (cap > 0 && run.simpleTokensGetted >= static_cast<float>(cap)) {
    run.simpleTokensGetted = static_cast<float>(cap);
    suffix = "-" + engine::Localization::Translate("tkMax");
  }
  SaveSimpleTokensGetted(GetCurrentSimpleTokens());
  simpleTokens_->set_text(std::to_string(GetCurrentSimpleTokens()) + suffix);
}

// Gold tokens have no cap in any mode, so the sum is saved as it is.
void Tokens::OnGoldTokensGet(const int& count) {
  Run().goldTokensGetted += count;
  SaveGoldTokensGetted(Run().goldTokensGetted);
  goldTokens_->set_text(std::to_string(Run().goldTokensGetted));
}

// Skips the cap, but the excess lasts only until the next ordinary pick-up in a capped mode: 500
// in adventure then drops to 200.
void Tokens::OnCheatSimpleTokensGet(const int& count) {
  Run().simpleTokensGetted += static_cast<float>(count);
  SaveSimpleTokensGetted(GetCurrentSimpleTokens());
  simpleTokens_->set_text(std::to_string(GetCurrentSimpleTokens()));
}

void Tokens::OnPointsGot(const int& points) {
  RunTokens& run = Run();
  run.points += points;
  events::GameEventsManager& manager = events::GameEventsManager::Get();
  // Without a current event there is no cap and nothing to tell the event.
  if (!manager.currentEventData()) {
    simpleTokens_->set_text(std::to_string(run.points));
    return;
  }
  const int cap = manager.currentEventData()->maxPointsOnMap;
  // Below the cap the manager gets just the new points; at or above it, the run's capped total.
  // With a cap of 50, going from 30 to 40 calls AddNewPoints(10), and 10 more calls
  // SetNewPoints(50). Pick-ups after that send 50 again, so they add nothing to the run's count.
  if (run.points < cap) {
    simpleTokens_->set_text(std::to_string(run.points));
    manager.AddNewPoints(points);
    return;
  }
  run.points = cap;
  simpleTokens_->set_text(std::to_string(run.points) + " " + engine::Localization::Translate("tkMax"));
  manager.SetNewPoints(run.points);
}

}  // namespace shop
