#pragma once
#include "engine/Component.h"

namespace perks {

// The base of every signature-perk component on a player or bot hero; the hero's perk host adds
// and destroys them.
class HeroPerkSkill : public engine::Component {};

}  // namespace perks
