#pragma once
#include "engine/Ref.h"

namespace core {
struct GuildLevelMap;
}
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace progression {

// The guild bar's numbers: the level shown, the points within it and the points still to pour in.
// A frame pours in its time times the level's requirement, so a level fills in a second whatever
// its size. It writes the bar every frame and its two texts only when their numbers change, so a
// frame allocates nothing but a changed number's text.
class GuildLevelFill {
 public:
  enum class Step { filling, levelUp, top, done };

  // A level outside 0..maxLevel and negative points are brought into range (logged).
  GuildLevelFill(const core::GuildLevelMap& map, int level, int points);

  // The points to reach, counted from the start of the shown level; fewer than shown are taken as
  // the shown ones, since the bar never runs back (logged).
  void SetTarget(int target);
  // One frame of dt seconds: done when the target was reached (nothing moves), levelUp when the
  // requirement was met below the last level (the level rises, its points start at 0 and the
  // target loses the requirement), top when it was met at the last level (the points stay at the
  // requirement and the fill ends), filling otherwise. Never pours past the target.
  Step Advance(float dt);
  // The last level's bar, full.
  void ToTop();

  void SetViews(engine::Text* levelText, engine::Text* expText, engine::Image* bar);
  void Show();

  int level() const { return level_; }
  int points() const { return points_; }
  int target() const { return target_; }
  int requirement() const;
  bool atTop() const;

 private:
  const core::GuildLevelMap& map_;
  int level_ = 0;
  int points_ = 0;
  float poured_ = 0;  // points_ before it is cut to a whole number
  int target_ = 0;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Text> expText_;
  engine::Ref<engine::Image> bar_;
  // What the texts show; -1 before the first write.
  int shownLevel_ = -1;
  int shownPoints_ = -1;
  int shownRequirement_ = -1;
};

}  // namespace progression
