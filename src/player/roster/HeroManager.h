#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"

namespace player {

// Holds the hero picked in the hub for the coming run across scene loads; the first one made
// stays, a later copy removes itself. The pick lasts until the run stops.
class HeroManager final : public engine::Component {
 public:
  // The surviving holder, found in the scene on first use; none before a hub made one.
  static HeroManager* Get();

  void Awake() override;

  // The picked hero's roster name; empty before a pick.
  const std::string& heroPicked() const { return heroPicked_; }
  void SetHeroPicked(std::string heroName) { heroPicked_ = std::move(heroName); }
  void ResetHeroPicked() { heroPicked_.clear(); }

 private:
  std::string heroPicked_;
};

}  // namespace player
