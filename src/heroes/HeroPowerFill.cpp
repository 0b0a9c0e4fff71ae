/*
 * Moves a power count toward the next level in small steps and mirrors it on a bar and two texts.
 * The owner calls SetViews, then alternates Advance, which changes only the numbers, with Show,
 * which writes them; once Advance reports the top, ShowMax takes Show's place. The level, health
 * and damage gains add up meanwhile, to be read at the end.
 */
#include "src/heroes/HeroPowerFill.h"

#include <string>

#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/heroes/HeroesController.h"

namespace heroes {

// toNext_ is declared before step_, so it is ready when step_ divides it: 100 power at 50 ticks a
// second gives steps of 2.
HeroPowerFill::HeroPowerFill(const HeroesController& roster, int power, int level, int powerGetted, float ticksPerSecond)
    : roster_(roster),
      powerLeft_(static_cast<float>(powerGetted)),
      power_(static_cast<float>(power)),
      level_(level),
      toNext_(roster.GetPowerToNextLevel(level)),
      ticksPerSecond_(ticksPerSecond),
      step_(static_cast<float>(toNext_) / ticksPerSecond) {}

void HeroPowerFill::SetViews(engine::Text* levelText, engine::Image* bar, engine::Text* progressText) {
  levelText_ = levelText;
  bar_ = bar;
  progressText_ = progressText;
  shownLevel_ = shownPower_ = shownToNext_ = -1;
}

HeroPowerFill::Step HeroPowerFill::Advance() {
  if (powerLeft_ <= 0.0f) return Step::done;
  // Shortening the last step brings powerLeft_ to exactly 0: with 3 left and steps of 2, the fill
  // moves 2, then 1, then reports done.
  if (powerLeft_ < step_) step_ = powerLeft_;
  powerLeft_ -= step_;
  power_ += step_;
  if (power_ < static_cast<float>(toNext_)) return Step::power;
  ++addLevels_;
  // Read before ++level_, so the gains are those listed for the level being left; each is
  // truncated before it is added, so 2.6 twice gives 4.
  addHealth_ += static_cast<int>(roster_.GetAddHealthOnPowerLevel(level_));
  addDamage_ += static_cast<int>(roster_.GetAddDamageOnPowerLevel(level_));
  ++level_;
  toNext_ = roster_.GetPowerToNextLevel(level_);
  power_ = 0.0f;
  step_ = static_cast<float>(toNext_) / ticksPerSecond_;
  const int top = roster_.GetMaxPowerLevel();
  if (level_ < top) return Step::levelUp;
  level_ = top;
  return Step::top;
}

void HeroPowerFill::Show() {
  if (engine::Image* bar = bar_.get()) bar->set_fillAmount(toNext_ > 0 ? power_ / static_cast<float>(toNext_) : 1.0f);
  if (engine::Text* text = levelText_.get(); text && shownLevel_ != level_) {
    shownLevel_ = level_;
    text->set_text(std::to_string(level_ + 1));
  }
  const int power = static_cast<int>(power_);
  if (engine::Text* text = progressText_.get(); text && (shownPower_ != power || shownToNext_ != toNext_)) {
    shownPower_ = power;
    shownToNext_ = toNext_;
    text->set_text(std::to_string(power) + "/" + std::to_string(toNext_));
  }
}

void HeroPowerFill::ShowMax() {
  if (engine::Image* bar = bar_.get()) bar->set_fillAmount(1.0f);
  if (engine::Text* text = levelText_.get()) text->set_text(std::to_string(roster_.GetMaxPowerLevel() + 1));
  if (engine::Text* text = progressText_.get()) text->set_text(engine::Localization::Translate("tkMax"));
  // The texts no longer show the cached numbers, so a later Show has to write both again.
  shownLevel_ = shownPower_ = shownToNext_ = -1;
}

}  // namespace heroes
