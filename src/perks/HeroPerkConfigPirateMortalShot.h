#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace effects {
class ChangeBaseParamsBuff;
}

namespace perks {

// The Pirate's perk 1: after a main-skill cast, by chance and cooldown, the Pirate draws a pistol
// and fires one homing shot; a target dead when the shot hits gives a short boost of movement and
// cast speed.
class HeroPerkConfigPirateMortalShot final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  float chance = 0.2f;
  float cd = 3.0f;
  float maxDistance = 30.0f;  // the own Pirate's target search
  float mooveSpeed = 0.3f;    // share of the hero's base speed added during the boost
  float attackSpeed = 0.3f;   // cast speed added during the boost
  float buffDuration = 3.0f;
  std::string projectile;  // pooled shot template
  std::string shootFx;     // pooled muzzle effect
  std::string buffIcon;
  // The boost's buff asset; its speed, cast speed, duration and icon are set at each boost.
  std::string buff = "PirateMortalShotBoost";

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;
  // None (logged) when the buff assets lack it.
  const effects::ChangeBaseParamsBuff* BoostBuff() const;

  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseDamage", &HeroPerkConfigPirateMortalShot::baseDamage),
        engine::Opt("addDamages", &HeroPerkConfigPirateMortalShot::addDamages),
        engine::Opt("chance", &HeroPerkConfigPirateMortalShot::chance),
        engine::Opt("cd", &HeroPerkConfigPirateMortalShot::cd),
        engine::Opt("maxDistance", &HeroPerkConfigPirateMortalShot::maxDistance),
        engine::Opt("mooveSpeed", &HeroPerkConfigPirateMortalShot::mooveSpeed),
        engine::Opt("attackSpeed", &HeroPerkConfigPirateMortalShot::attackSpeed),
        engine::Opt("buffDuration", &HeroPerkConfigPirateMortalShot::buffDuration),
        engine::Req("projectile", &HeroPerkConfigPirateMortalShot::projectile),
        engine::Opt("shootFx", &HeroPerkConfigPirateMortalShot::shootFx),
        engine::Opt("buffIcon", &HeroPerkConfigPirateMortalShot::buffIcon),
        engine::Opt("buff", &HeroPerkConfigPirateMortalShot::buff),
    };
  }

 protected:
  std::string_view PlayerComponent() const override { return "PirateMortalShot"; }
  std::string_view BotComponent() const override { return "HeroPerkBotMortalShot"; }
};

}  // namespace perks
