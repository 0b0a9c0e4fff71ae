/*
 * Plays the guild bar at the end of a run and stores the level it reaches. A statistics update
 * starts a chain of routines: the bar fades in, the gain is shown, the points pour frame by frame,
 * and End saves and announces the result. The chain goes straight to End when there is no fill or
 * the level is already at the top, so the end event doesn't depend on an animation. fill_ carries
 * level and points between the steps, and isRunning_ holds off a second chain until End clears it.
 */
#include "src/progression/GuildProgressController.h"

#include <string>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/services/UpdateSteamAchievementsEvent.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/GuildLevelMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/heroes/TalantController.h"
#include "src/progression/OnGuildProgressEnd.h"
#include "src/progression/endofrun/GuildLevelFill.h"
#include "src/progression/endofrun/StatisticInfoPanelController.h"

namespace progression {

using backend::NetworkPrefs;

void GuildProgressController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &GuildProgressController::canvasGroup_);
  t.Widget("levelBadge/levelText", &GuildProgressController::levelText_);
  t.Widget("bar/currentExp", &GuildProgressController::currentExp_);
  t.Widget("getExp", &GuildProgressController::getExp_);
  t.Widget("bar/fill", &GuildProgressController::progressBar_);
}

// Constructor and destructor are defined here because the header only declares GuildLevelFill, and
// the unique_ptr needs the complete type to delete it.
GuildProgressController::GuildProgressController() = default;
GuildProgressController::~GuildProgressController() = default;

int GuildProgressController::curLevel() const { return fill_ ? fill_->level() : 0; }
int GuildProgressController::curPoints() const { return fill_ ? fill_->points() : 0; }

void GuildProgressController::Awake() {
  canvasGroup_->set_alpha(0);
  getExp_->gameObject().SetActive(false);
  // A table given through SetGuildLevelMap before waking is kept.
  if (!map_) {
    try {
      map_ = &core::GuildLevelMap::Get();
    } catch (const engine::DataError& error) {
      engine::Log::Error(std::string("Guild progress: no level table; the guild level stays as stored: ") + error.what());
    }
  }
  Load();
}

void GuildProgressController::SetGuildLevelMap(const core::GuildLevelMap& map) {
  map_ = &map;
  Load();
}

// Before the run's end adds its gain, so that the fill starts from what the account had.
void GuildProgressController::Load() {
  // Dropped first, so that a load that stops early leaves no fill built on a former table.
  fill_.reset();
  if (!map_) return;
  if (!NetworkPrefs::IsReady()) {
    engine::Log::Warning("Guild progress: the store is not loaded yet; the guild level is read at the run's end");
    return;
  }
  fill_ = std::make_unique<GuildLevelFill>(*map_, NetworkPrefs::GetInt(kLevelKey, 1), NetworkPrefs::GetInt(kExpKey, 0));
  fill_->SetViews(levelText_.get(), currentExp_.get(), progressBar_.get());
  fill_->Show();
}

void GuildProgressController::Start() {
  panel_ = gameObject().GetComponentInParent<StatisticInfoPanelController>();
  if (StatisticInfoPanelController* panel = panel_.get()) {
    updateListener_ = panel->onStatisticUpdate().Subscribe([self = engine::Ref<GuildProgressController>(this)] {
      if (GuildProgressController* bar = self.get()) bar->UpdateGuildLevel();
    });
  }
}

void GuildProgressController::OnDestroy() {
  // The panel may be gone before the bar, or none was found in Start; then there is nothing to
  // unsubscribe from.
  if (StatisticInfoPanelController* panel = panel_.get()) panel->onStatisticUpdate().Unsubscribe(updateListener_);
}

void GuildProgressController::UpdateGuildLevel() {
  // The points already poured are not in "GuildExp" until the end: a second pour would pay twice.
  if (isRunning_) {
    engine::Log::Warning("Guild progress: already filling; the update is ignored");
    return;
  }
  // Tries again when waking found the store not ready. Without a level table this still leaves no
  // fill.
  if (!fill_) Load();
  isRunning_ = true;
  isEnded_ = false;
  fullPoints_ = NetworkPrefs::GetInt(kExpKey, 0);
  // With nothing to pour, End still runs, so listeners for the end of the guild progress are not
  // left waiting.
  if (!fill_) {
    StartCoroutine(End());
    return;
  }
  fill_->SetTarget(fullPoints_);
  fill_->Show();
  StartCoroutine(Appear());
}

engine::Routine GuildProgressController::Appear() {
  engine::UiTweens::Fade(*canvasGroup_, 1.0f, kAppearSeconds)->SetLink(gameObject());
  // The fade is not awaited; this wait of the same length is what times the next step.
  co_await engine::WaitForSeconds{kAppearSeconds};
  OnAppearAnimEnd();
}

void GuildProgressController::OnAppearAnimEnd() {
  if (!fill_) return;
  getExp_->gameObject().SetActive(true);
  // The gain is the distance still to pour, so it must be read before the fill advances: 120
  // points with a target of 180 shows "+ 60".
  getExp_->set_text("+ " + std::to_string(fill_->target() - fill_->points()));
  // At the top level there is nothing to pour, so the waits and the frame loop are skipped.
  if (fill_->atTop()) {
    fill_->ToTop();
    fill_->Show();
    StartCoroutine(End());
    return;
  }
  StartCoroutine(Fill());
}

// Advances the fill once a frame by the frame's time. A level gained pays at once and the loop
// goes on; reaching the top is drawn before the loop ends, while done leaves without another draw.
engine::Routine GuildProgressController::Fill() {
  co_await engine::WaitForSeconds{kFirstWait};
  co_await engine::WaitForSeconds{kSecondWait};
  int gained = 0;
  for (;;) {
    const GuildLevelFill::Step step = fill_->Advance(engine::Time::deltaTime());
    if (step == GuildLevelFill::Step::done) break;
    if (step == GuildLevelFill::Step::levelUp) {
      ++gained;
      OnLevelGained(fill_->level());
    }
    fill_->Show();
    if (step == GuildLevelFill::Step::top) break;
    co_await engine::NextFrame{};
  }
  // Location levels are raised once by the total: two levels gained add 2 to each of the keys
  // ending in 0, 1 and 2. This comes after the loop, so a fill cut short leaves them unchanged.
  if (gained > 0) {
    for (int location = 0; location < kLocations; ++location) {
      const std::string key = kLocationLevelKey + std::to_string(location);
      NetworkPrefs::SetInt(key, NetworkPrefs::GetInt(key) + gained);
    }
  }
  co_await End();
}

// Runs once for each level, so a fill that gains two levels pays two talent points and sends two
// events. A missing talent store costs only the point; the achievement and the analytics still go
// out.
void GuildProgressController::OnLevelGained(int level) {
  backend::UpdateSteamAchievementsEventArgs achievement(backend::Achievement::guildLevelUp);
  core::GlobalEventManager::Get().GetEvent<backend::UpdateSteamAchievementsEvent>().Publish(&achievement);
  if (heroes::TalantController* talents = heroes::TalantController::Get()) {
    talents->IncreaseTalantPoints();
  } else {
    engine::Log::Error("Guild level " + std::to_string(level) + " reached without the talent store; no talent point");
  }
  guildLevelGotParams_["level"] = level;
  backend::GameAnalytics::CustomEvent("GuildLevelGot", guildLevelGotParams_);
}

engine::Routine GuildProgressController::End() {
  if (fill_) {
    // Saved before the wait, so a routine stopped during that second has already stored its
    // result. The points are those left in the fill, which replace the total that was poured.
    NetworkPrefs::SetInt(kLevelKey, fill_->level());
    NetworkPrefs::SetInt(kExpKey, fill_->points());
  }
  co_await engine::WaitForSeconds{kEndDelay};
  // Both flags change before the event, so a listener sees the bar as ended and may start a new
  // update.
  isRunning_ = false;
  isEnded_ = true;
  core::GlobalEventManager::Get().GetEvent<core::OnGuildProgressEnd>().Publish();
  if (dungeon::HostagesController* hostages = engine::Singleton<dungeon::HostagesController>::Get()) hostages->SendStates();
}

}  // namespace progression
