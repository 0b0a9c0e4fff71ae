/*
 * Shows live figures of the player's group, one row per member plus three summary lines. Enabling
 * the component starts a coroutine that calls UpdateStats and then waits kRefreshSeconds, and
 * disabling it stops that loop. Each update blanks everything first and then fills it from
 * GroupController, so members who left do not linger.
 */
#include "src/devtools/cheats/GroupStats.h"

#include <string>
#include <utility>

#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/devtools/cheats/PlayerGroupStats.h"
#include "src/social/GroupController.h"
#include "src/social/PartyStats.h"

namespace devtools {

namespace {

// Accepts a missing text widget, so a partly bound layout still shows the rest.
void SetText(engine::Text* text, std::string value) {
  if (text) text->set_text(std::move(value));
}

std::string TwoDecimals(float value) { return engine::ToString(value, "0.00"); }

}  // namespace

void GroupStats::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Rows/Row0", &GroupStats::row0_);
  t.Widget("Rows/Row1", &GroupStats::row1_);
  t.Widget("Rows/Row2", &GroupStats::row2_);
  t.Widget("mobsCoefs", &GroupStats::mobsCoefs_);
  t.Widget("heroCoefs", &GroupStats::heroCoefs_);
  t.Widget("maxLevels", &GroupStats::maxLevels_);
}

// Collects only the bound rows, which lets UpdateStats use them without a null test. Without Row1,
// the second member moves to Row2.
void GroupStats::Awake() {
  for (PlayerGroupStats* row : {row0_.get(), row1_.get(), row2_.get()}) {
    if (row) playersStats_.push_back(row);
  }
}

void GroupStats::OnEnable() {
  isActive_ = true;
  // Stops a loop that may still be held, so two never refresh side by side.
  if (updating_) StopCoroutine(updating_);
  updating_ = StartCoroutine(WaitAndUpdateGroup());
}

void GroupStats::OnDisable() {
  isActive_ = false;
  if (updating_) StopCoroutine(updating_);
  updating_ = {};
}

engine::Routine GroupStats::WaitAndUpdateGroup() {
  while (isActive_) {
    // Updates before waiting, so figures appear as soon as the component is enabled.
    UpdateStats();
    co_await engine::WaitForSeconds{kRefreshSeconds};
  }
}

void GroupStats::UpdateStats() {
  for (PlayerGroupStats* row : playersStats_) row->gameObject().SetActive(false);
  SetText(mobsCoefs_.get(), {});
  SetText(heroCoefs_.get(), {});
  SetText(maxLevels_.get(), {});
  // Outside a group the method ends here, with the rows hidden and the lines empty.
  if (!isActive_ || !social::GroupController::isInGroup()) return;

  const social::PartyStats& party = social::GroupController::GetPartyStats();
  std::size_t next = 0;
  // Members fill the rows in the order of the stats container: with two members and three rows,
  // the last row stays hidden.
  for (const auto& [id, stats] : party.stats()) {
    // A party has up to three players; a member past the last line is not shown.
    if (next >= playersStats_.size()) break;
    PlayerGroupStats* row = playersStats_[next++];
    row->gameObject().SetActive(true);
    const auto maps = party.maps().find(id);
    // A member without a maps entry still gets a row, with the default values of Maps.
    const social::PartyStats::Maps known = maps != party.maps().end() ? maps->second : social::PartyStats::Maps{};
    SetText(row->playerName(), "ID: " + id);
    SetText(row->isLeader(), social::GroupController::IsLeader(id) ? "Is leader: true" : "Is leader: false");
    SetText(row->heroStatsData(), "hp: " + std::to_string(stats.health) + "; DPS: " + engine::ToString(stats.dps));
    SetText(row->mapsData(), "normal: " + std::to_string(known.normal) + "; hard: " + std::to_string(known.hard));
  }
  // The summary lines cover the whole group and are written once, after the rows.
  SetText(mobsCoefs_.get(), "Mobs hp coef: " + TwoDecimals(social::GroupController::GetMobHpCoef()) +
                                "; dmg coef: " + TwoDecimals(social::GroupController::GetMobDamageCoef()));
  SetText(heroCoefs_.get(),
          "Hero hp: " + TwoDecimals(static_cast<float>(social::GroupController::GetPlayerHealth())) +
              "; dps: " + TwoDecimals(social::GroupController::GetPlayerDPS()));
  SetText(maxLevels_.get(), "max normal: " + std::to_string(social::GroupController::GetMaxNormalMapNumber()) +
                                "; max hard: " + std::to_string(social::GroupController::GetMaxHardMapNumber()));
}

}  // namespace devtools
