#pragma once
#include "engine/Component.h"

namespace perks {

class HeroStartPerk;

// The base of every signature-perk component on a player or bot hero; the hero's perk host adds
// and destroys them.
class HeroPerkSkill : public engine::Component {
 public:
  // The configuration that added the component, given before the component starts.
  virtual void SetConfig(const HeroStartPerk& config) = 0;
};

}  // namespace perks
