#pragma once
#include <string>

namespace engine {
class GameObject;
}
namespace effects {
class ChangeBaseParamsBuff;
}

namespace perks {

// The timed speed boosts signature perks give their own hero from a stat buff asset.
class PerkBoost {
 public:
  // The perk's stat buff asset; none (logged) when the buff assets lack it.
  static const effects::ChangeBaseParamsBuff* Find(const std::string& perkName, const std::string& buffName);
  // A copy of the asset with these numbers, on the hero as affected, affecting and owner.
  static void Give(engine::GameObject& hero, const effects::ChangeBaseParamsBuff& asset, float duration,
                   const std::string& icon, float speedAdd, float castSpeedAdd);
};

}  // namespace perks
