/*
 * Holds the tuning values of the poison bottle and its zone, and names the components that act on
 * them. The getters take a perk level or a skin name and keep no state, so one configuration can
 * serve heroes of different levels and skins. OwnFields ties the data keys to the members.
 */
#pragma once
#include <string>
#include <vector>

#include "src/perks/HeroPerkConfig.h"
#include "src/perks/HeroSkinPrefab.h"

namespace perks {

// The Alchemist's perk 1: after a main-skill cast, by chance and cooldown, a poison bottle at the
// nearest mob that leaves a damaging zone where it breaks.
class HeroPerkConfigAlchemistPoison final : public HeroPerkConfig {
 public:
  int baseDamage = 10;  // zone damage per tick
  // Additions to baseDamage by perk level; GetFullDamage and GetNextDamage read this same list.
  std::vector<int> addDamages;
  float cd = 10.0f;
  float chance = 0.1f;
  // One entry per skin, searched by skin name in GetBombPrefab; the zone has its own list, so a
  // skin's bottle and zone are set separately.
  std::vector<HeroSkinPrefab> bombPrefabs;
  float bottleThrowMaxDistance = 15.0f;
  std::string explosionFx;
  std::vector<HeroSkinPrefab> voidZonePrefabs;
  float voidZoneDuration = 5.0f;
  // Time between ticks. As baseDamage is dealt per tick and not per zone, a shorter time raises
  // the total damage of a zone.
  float voidZoneDamageTickTime = 1.0f;

  int GetFullDamage(int perkLevel) const;
  int GetNextDamage(int perkLevel) const;
  const std::string& GetBombPrefab(std::string_view skinName) const { return HeroSkinPrefab::Find(bombPrefabs, skinName); }
  const std::string& GetVoidZonePrefab(std::string_view skinName) const {
    return HeroSkinPrefab::Find(voidZonePrefabs, skinName);
  }
  std::vector<std::string> GetDescriptionAndStats(int perkLevel, bool isShowAddValue) const override;

  // A key is tied to its member only by an entry here, so a new tunable field needs both the
  // member and its entry.
  static constexpr auto OwnFields() {
    return engine::FieldTable{
        engine::Opt("baseDamage", &HeroPerkConfigAlchemistPoison::baseDamage),
        engine::Opt("addDamages", &HeroPerkConfigAlchemistPoison::addDamages),
        engine::Opt("cd", &HeroPerkConfigAlchemistPoison::cd),
        engine::Opt("chance", &HeroPerkConfigAlchemistPoison::chance),
        engine::Opt("bombPrefabs", &HeroPerkConfigAlchemistPoison::bombPrefabs),
        engine::Opt("bottleThrowMaxDistance", &HeroPerkConfigAlchemistPoison::bottleThrowMaxDistance),
        engine::Opt("explosionFx", &HeroPerkConfigAlchemistPoison::explosionFx),
        engine::Opt("voidZonePrefabs", &HeroPerkConfigAlchemistPoison::voidZonePrefabs),
        engine::Opt("voidZoneDuration", &HeroPerkConfigAlchemistPoison::voidZoneDuration),
        engine::Opt("voidZoneDamageTickTime", &HeroPerkConfigAlchemistPoison::voidZoneDamageTickTime),
    };
  }

 protected:
  // This must stay equal to the name the component class is registered under, since nothing but
  // the string links the two.
  std::string_view PlayerComponent() const override { return "HeroPerkAlchemistPoison"; }
  std::string_view BotComponent() const override { return "HeroPerkBotAlchemistPoison"; }
};

}  // namespace perks
