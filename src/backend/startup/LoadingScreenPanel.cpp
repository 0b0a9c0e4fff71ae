/*
 * Turns the start-up's readiness events into a bar, a percentage and a line naming what is
 * awaited. Each event is tied to a fixed position in the chain, and Show redraws the widgets from
 * the furthest position reached. The widgets must be bound before Awake, which writes to them.
 */
#include "src/backend/startup/LoadingScreenPanel.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestEvents.h"
#include "src/backend/config/GameConfigEvents.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/progression/BattlePassEvents.h"

namespace backend {
namespace {
// What the start-up waits on after each number of links reached.
constexpr std::array<const char*, LoadingScreenPanel::kSteps + 1> kWaitingOn{
    "tkLoadingSignIn",     "tkLoadingSettings", "tkLoadingVersion", "tkLoadingProgress", "tkLoadingServices",
    "tkLoadingEvents",     "tkLoadingBattlePass", "tkLoadingHeroes", "tkLoadingStart"};
}  // namespace

void LoadingScreenPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("SafeArea/Progress/Bar/Fill", &LoadingScreenPanel::bar_);
  t.Widget("SafeArea/Progress/Percent", &LoadingScreenPanel::percent_);
  t.Widget("SafeArea/Progress/Step", &LoadingScreenPanel::step_);
  t.Widget("SafeArea/Version", &LoadingScreenPanel::version_);
}

void LoadingScreenPanel::Awake() {
  version_->set_text(GameVersion::Get());
  // The number is the link's position counted from zero, in the same order as kWaitingOn; moving
  // one without the other would show the wrong step text.
  subs_.Add<core::LoginEvent>(this, &LoadingScreenPanel::Reach<0>);
  subs_.Add<OnGameConfigLoadedEvent>(this, &LoadingScreenPanel::Reach<1>);
  subs_.Add<OnGameVersionCheckedEvent>(this, &LoadingScreenPanel::Reach<2>);
  subs_.Add<core::LoginNetPrefsReadyEvent>(this, &LoadingScreenPanel::Reach<3>);
  subs_.Add<OnAppLovinInitializedEvent>(this, &LoadingScreenPanel::Reach<4>);
  subs_.Add<OnABTestsReadyEvent>(this, &LoadingScreenPanel::Reach<5>);
  subs_.Add<progression::OnBattlePassDataReadyEvent>(this, &LoadingScreenPanel::Reach<6>);
  subs_.Add<heroes::OnHeroesControllerReadyEvent>(this, &LoadingScreenPanel::Reach<7>);
  Show(0);
}

void LoadingScreenPanel::Show(std::size_t reached) {
  // Progress never goes back: if link 2 reports after link 5, the display stays at 6 of 8.
  reached_ = std::max(reached_, reached);
  const float done = static_cast<float>(reached_) / kSteps;
  bar_->set_fillAmount(done);
  // Adding 0.5 before the cut rounds to the nearest whole: 3 of 8 links is 37.5, shown as 38%.
  percent_->set_text(std::to_string(static_cast<int>(done * 100 + 0.5f)) + "%");
  // With all 8 links reached the index is 8, which is why the table has one entry more than there
  // are steps.
  step_->SetTerm(kWaitingOn[reached_]);
}

}  // namespace backend
