#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"

namespace perks {

// The Pumpkin's perk 1: after a main-skill cast the Pumpkin may put the common mobs around it in
// horror; while the trick lasts every hero hit on them deals extra damage.
class HeroPerkConfigPumpkinTrick final : public HeroPerkConfig {
 public:
  int baseDamage = 0;
  std::vector<int> addDamages;
  float chance = 0.2f;
  float cd = 5.0f;
  float maxDistance = 30.0f;
  float buffDuration = 0.0f;
  std::string trickFx;   // above the Pumpkin
  std::string horrorFx;  // on every tricked mob

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  static constexpr auto OwnFields() {
    using C = HeroPerkConfigPumpkinTrick;
    return engine::FieldTable{
        engine::Opt("baseDamage", &C::baseDamage),
        engine::Req("addDamages", &C::addDamages),
        engine::Opt("chance", &C::chance),
        engine::Opt("cd", &C::cd),
        engine::Opt("maxDistance", &C::maxDistance),
        engine::Req("buffDuration", &C::buffDuration),
        engine::Opt("trickFx", &C::trickFx),
        engine::Opt("horrorFx", &C::horrorFx),
    };
  }
  // Fails the file, naming the asset, on a damage without steps.
  void AfterRead(const engine::DataReader& reader) const;

 protected:
  std::string_view PlayerComponent() const override { return "PumpkinTrick"; }
  std::string_view BotComponent() const override { return "BotPumpkinTrick"; }
};

}  // namespace perks
