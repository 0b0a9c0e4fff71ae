#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/mobs/Loot.h"

namespace engine {
class DataReader;
class Rng;
}  // namespace engine

namespace dungeon {

// One slot of a chest's loot: a row of its table comes out, weighted by the rows' chances.
struct LootSlot {
  std::vector<mobs::Loot> table;
  bool useScrolls = true;  // false leaves the table's scrolls out

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("table", &LootSlot::table),
        engine::Opt("useScrolls", &LootSlot::useScrolls),
    };
  }
};

// What one hero may find in a chest besides the common slots.
struct HeroesLoot {
  std::string heroDefinition;  // the hero's name term
  std::vector<mobs::Loot> table;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("heroDefinition", &HeroesLoot::heroDefinition),
        engine::Req("table", &HeroesLoot::table),
    };
  }
};

// The authored loot of one chest template (data/dungeon/ChestLoots.json), by the template's name.
struct ChestLoot {
  std::string name;
  std::vector<LootSlot> slots;
  std::vector<mobs::Loot> tokensSlots;  // each row on its own chance
  float heroLootChance = 0.08f;
  std::vector<HeroesLoot> heroesLoot;
  bool hasSchemes = false;
  float schemeDropChance = 0.08f;
  std::vector<std::string> schemesAndTomes;
  float secondItemSpawnChance = 0.5f;
  float thirdItemSpawnChance = 0.5f;
  float allScrollChance = 1.0f;  // scrolls come out of the slots at all only on this chance
  LootSlot lootForPerk;          // one more row for a hero whose perk finds items in gold chests
  bool hasPortalStone = false;   // may drop a stone of the level's hub portal (extras/PortalStonesMap.json)

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("name", &ChestLoot::name),
        engine::Req("slots", &ChestLoot::slots),
        engine::Opt("tokensSlots", &ChestLoot::tokensSlots),
        engine::Opt("heroLootChance", &ChestLoot::heroLootChance),
        engine::Opt("heroesLoot", &ChestLoot::heroesLoot),
        engine::Opt("hasSchemes", &ChestLoot::hasSchemes),
        engine::Opt("schemeDropChance", &ChestLoot::schemeDropChance),
        engine::Opt("schemesAndTomes", &ChestLoot::schemesAndTomes),
        engine::Opt("secondItemSpawnChance", &ChestLoot::secondItemSpawnChance),
        engine::Opt("thirdItemSpawnChance", &ChestLoot::thirdItemSpawnChance),
        engine::Opt("allScrollChance", &ChestLoot::allScrollChance),
        engine::Opt("lootForPerk", &ChestLoot::lootForPerk),
        engine::Opt("hasPortalStone", &ChestLoot::hasPortalStone),
    };
  }
  // Fails the file on a slot without rows or chances outside [0, 1].
  void AfterRead(const engine::DataReader& reader) const;

  // Who opens the chest.
  struct Opener {
    std::string_view heroDefinition;  // the hero's name term
    bool perkLoot = false;            // holds the perk that finds an item in gold chests
  };
  // The pickups one opening gives that player: the first slot always, the second and third each
  // on its chance while the one before came out (scrolls in them only on allScrollChance), every
  // token row on its own chance, the hero's own table on heroLootChance, the perk's row, and a
  // scheme or tome on schemeDropChance.
  std::vector<std::string> Roll(const Opener& opener, engine::Rng& rng) const;
};

class ChestLoots {
 public:
  static const ChestLoots& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("chests", &ChestLoots::chests_),
    };
  }
  void AfterRead(const engine::DataReader& reader) const;

  // nullptr when no chest has that name.
  const ChestLoot* Find(std::string_view name) const;
  const std::vector<ChestLoot>& all() const { return chests_; }

 private:
  std::vector<ChestLoot> chests_;
};

}  // namespace dungeon
