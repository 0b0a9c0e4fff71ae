#pragma once
#include <cstdint>
#include <vector>

#include "src/effects/buffs/BuffBase.h"

namespace player {
class CharackterParam;
class PlayerParams;
}  // namespace player

namespace effects {

// Stat modifiers for the buff's life: each start step (every stack up to the last) adds one per
// field that is not 0, the end removes all of them. The maximum health keeps the share of hit
// points both ways. A potion counts fights down; isOnlyMine acts on the target's owner only.
class ChangeBaseParamsBuff : public BuffBase {
 public:
  bool isOnlyMine = false;
  float maxHpAdd = 0;
  float speedAdd = 0;
  float rotationSpeedAdd = 0;
  float skillPowerAdd = 0;
  float resistAdd = 0;
  float critChanceAdd = 0;
  float castSpeedAdd = 0;
  float maxHpMult = 0;
  float speedMult = 0;
  float rotationSpeedMult = 0;
  float skillPowerMult = 0;
  float resistMult = 0;
  float critChanceMult = 0;
  float castSpeedMult = 0;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("isOnlyMine", &ChangeBaseParamsBuff::isOnlyMine),
        engine::Opt("maxHpAdd", &ChangeBaseParamsBuff::maxHpAdd),
        engine::Opt("speedAdd", &ChangeBaseParamsBuff::speedAdd),
        engine::Opt("rotationSpeedAdd", &ChangeBaseParamsBuff::rotationSpeedAdd),
        engine::Opt("skillPowerAdd", &ChangeBaseParamsBuff::skillPowerAdd),
        engine::Opt("resistAdd", &ChangeBaseParamsBuff::resistAdd),
        engine::Opt("critChanceAdd", &ChangeBaseParamsBuff::critChanceAdd),
        engine::Opt("castSpeedAdd", &ChangeBaseParamsBuff::castSpeedAdd),
        engine::Opt("maxHpMult", &ChangeBaseParamsBuff::maxHpMult),
        engine::Opt("speedMult", &ChangeBaseParamsBuff::speedMult),
        engine::Opt("rotationSpeedMult", &ChangeBaseParamsBuff::rotationSpeedMult),
        engine::Opt("skillPowerMult", &ChangeBaseParamsBuff::skillPowerMult),
        engine::Opt("resistMult", &ChangeBaseParamsBuff::resistMult),
        engine::Opt("critChanceMult", &ChangeBaseParamsBuff::critChanceMult),
        engine::Opt("castSpeedMult", &ChangeBaseParamsBuff::castSpeedMult),
    };
  }

 protected:
  std::shared_ptr<BuffBase> Clone() const override { return std::make_shared<ChangeBaseParamsBuff>(*this); }
  void OnStart() override;
  void OnEnd() override;

 private:
  enum class Stat { maxHp, speed, rotationSpeed, skillPower, resist, critChance, castSpeed };
  struct Modifier {
    Stat stat;
    bool isMult;
    int handle;
  };
  bool IsForeign() const;
  // The stats that PlayerParams keeps as fields (turning and cast speed it changes itself).
  static player::CharackterParam& Param(player::PlayerParams& params, Stat stat);
  void Add(player::PlayerParams& params, Stat stat, bool isMult, float value);
  void Remove(player::PlayerParams& params, const Modifier& modifier);

  std::vector<Modifier> modifiers_;
};

}  // namespace effects
