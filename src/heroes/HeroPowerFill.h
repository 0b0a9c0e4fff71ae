#pragma once
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace heroes {

class HeroesController;

// A hero's power bar filling with gained power, one level's power a second, a step per fixed step:
// a level reached drops what its step had left and adds that level's health and damage gains. It
// writes the bar every step and its two texts only when their numbers change, so a step allocates
// nothing but a changed number's text.
class HeroPowerFill {
 public:
  enum class Step { done, top, levelUp, power };

  HeroPowerFill(const HeroesController& roster, int power, int level, int powerGetted, float ticksPerSecond);

  void SetViews(engine::Text* levelText, engine::Image* bar, engine::Text* progressText);
  // Moves the fill on by one step: done when nothing was left (nothing moves), top when the last
  // level was reached (the fill ends there), levelUp or power otherwise.
  Step Advance();
  // The bar and, where their numbers changed, the texts.
  void Show();
  // The bar at the top: full, the last level and "MAX".
  void ShowMax();

  int level() const { return level_; }
  int addLevels() const { return addLevels_; }
  int addHealth() const { return addHealth_; }
  int addDamage() const { return addDamage_; }

 private:
  const HeroesController& roster_;
  float powerLeft_ = 0;
  float power_ = 0;
  int level_ = 0;
  int toNext_ = 0;
  float ticksPerSecond_ = 50;
  float step_ = 0;
  int addLevels_ = 0;
  int addHealth_ = 0;
  int addDamage_ = 0;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Image> bar_;
  engine::Ref<engine::Text> progressText_;
  // What the texts show; -1 before the first write.
  int shownLevel_ = -1;
  int shownPower_ = -1;
  int shownToNext_ = -1;
};

}  // namespace heroes
