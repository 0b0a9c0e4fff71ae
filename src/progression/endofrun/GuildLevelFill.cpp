/*
 * Animates guild points pouring into a level bar, frame by frame, apart from the widgets that show
 * them. The caller sets a target, calls Advance with each frame's time and reacts to the step it
 * returns, while Show copies the numbers to the views. Points and target both count from the start
 * of the current level.
 */
#include "src/progression/endofrun/GuildLevelFill.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/data/GuildLevelMap.h"

namespace progression {

// The map is kept by reference and must outlive this object.
GuildLevelFill::GuildLevelFill(const core::GuildLevelMap& map, int level, int points) : map_(map) {
  if (level < 0 || level > map.maxLevel) {
    engine::Log::Error("Guild level " + std::to_string(level) + " is outside 0.." + std::to_string(map.maxLevel) +
                       "; taken as the nearest");
    level = level < 0 ? 0 : map.maxLevel;
  }
  if (points < 0) {
    engine::Log::Error("Guild points " + std::to_string(points) + " are negative; taken as 0");
    points = 0;
  }
  level_ = level;
  points_ = points;
  poured_ = static_cast<float>(points);
  target_ = points;
}

// The index relies on level_ staying within 0..maxLevel, which the constructor and Advance ensure.
int GuildLevelFill::requirement() const { return map_.level[static_cast<std::size_t>(level_)]; }

bool GuildLevelFill::atTop() const { return level_ >= map_.maxLevel; }

void GuildLevelFill::SetTarget(int target) {
  if (target < points_) {
    engine::Log::Warning("Guild points " + std::to_string(target) + " are below the " + std::to_string(points_) +
                         " shown; the shown ones stay");
    target = points_;
  }
  target_ = target;
}

GuildLevelFill::Step GuildLevelFill::Advance(float dt) {
  if (points_ >= target_) return Step::done;
  const int need = requirement();
  // With a requirement of 200, a frame of 0.02 seconds adds 4 points; the float keeps fractions
  // that short frames would otherwise lose.
  poured_ += dt * static_cast<float>(need);
  // The frame's share may overshoot what was earned.
  if (poured_ > static_cast<float>(target_)) poured_ = static_cast<float>(target_);
  points_ = static_cast<int>(std::floor(poured_));
  if (points_ < need) return Step::filling;
  if (!atTop()) {
    ++level_;
    // What was earned beyond the level stays in the target: with 250 to reach and 100 needed, the
    // next level starts at 0 with 150 to go.
    target_ -= need;
    points_ = 0;
    poured_ = 0;
    return Step::levelUp;
  }
  points_ = need;
  // Points beyond the last requirement are dropped, and with points equal to target the next
  // Advance returns done.
  target_ = need;
  return Step::top;
}

void GuildLevelFill::ToTop() {
  level_ = map_.maxLevel;
  points_ = target_ = requirement();
  poured_ = static_cast<float>(points_);
}

void GuildLevelFill::SetViews(engine::Text* levelText, engine::Text* expText, engine::Image* bar) {
  levelText_ = levelText;
  expText_ = expText;
  bar_ = bar;
  // No real level or point count is -1, so the next Show writes both texts to the new views.
  shownLevel_ = shownPoints_ = shownRequirement_ = -1;
}

void GuildLevelFill::Show() {
  const int need = requirement();
  if (engine::Image* bar = bar_.get()) {
    bar->set_fillAmount(target_ >= 1 ? static_cast<float>(points_) / static_cast<float>(need) : 0.0f);
  }
  if (engine::Text* text = levelText_.get(); text && shownLevel_ != level_) {
    shownLevel_ = level_;
    text->set_text(std::to_string(level_));
  }
  if (engine::Text* text = expText_.get(); text && (shownPoints_ != points_ || shownRequirement_ != need)) {
    shownPoints_ = points_;
    shownRequirement_ = need;
    text->set_text(std::to_string(points_) + "/" + std::to_string(need));
  }
}

}  // namespace progression
