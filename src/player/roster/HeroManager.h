#pragma once
#include <utility>

#include "engine/Component.h"
#include "src/perks/GenetatedHero.h"

namespace player {

// Holds the hero picked in the hub for the coming run across scene loads; the first one made
// stays, a later copy removes itself. The pick lasts until the run stops.
class HeroManager final : public engine::Component {
 public:
  // The surviving holder, found in the scene on first use; none before a hub made one.
  static HeroManager* Get();

  void Awake() override;

  // The picked hero with the start perks it brings into the run; no definition before a pick.
  const perks::GenetatedHero& heroPicked() const { return heroPicked_; }
  bool IsHeroPicked() const { return heroPicked_.heroDefinition != nullptr; }
  void SetHeroPicked(perks::GenetatedHero hero) { heroPicked_ = std::move(hero); }
  void ResetHeroPicked() { heroPicked_ = {}; }

 private:
  perks::GenetatedHero heroPicked_;
};

}  // namespace player
