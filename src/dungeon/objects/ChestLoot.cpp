/*
 * Checks the authored chest tables when they are read and rolls the pickups of one opening from
 * them. Roll goes through slots, tokens, hero table, perk row and schemes in a fixed order, with
 * DrawRow making the weighted picks. The steps share the caller's generator, so reordering them
 * changes what a given seed yields.
 */
#include "src/dungeon/objects/ChestLoot.h"

#include "engine/DataAssets.h"
#include "engine/Rng.h"
#include "src/core/data/UniqueNames.h"

namespace dungeon {

namespace {

bool IsScroll(const mobs::Loot& row) { return row.lootObject.starts_with("ScrollOf"); }

// One row weighted by the rows' chances, count times; nothing when no row has a chance.
void DrawRow(const std::vector<mobs::Loot>& table, bool useScrolls, engine::Rng& rng, std::vector<std::string>& out) {
  float total = 0.0f;
  for (const mobs::Loot& row : table) {
    if (useScrolls || !IsScroll(row)) total += row.chance;
  }
  if (total <= 0.0f) return;
  // With chances 0.2, 0.3 and 0.5 and a draw of 0.4, the first row leaves 0.2 and the second
  // brings it to -0.1, so the second comes out.
  float draw = rng.NextFloat() * total;
  for (const mobs::Loot& row : table) {
    // Must skip the same scrolls as the sum above, or the weights would not match the total.
    if ((!useScrolls && IsScroll(row)) || row.chance <= 0.0f) continue;
    draw -= row.chance;
    if (draw < 0.0f) {
      out.insert(out.end(), static_cast<std::size_t>(row.count), row.lootObject);
      return;
    }
  }
}

// Written as a negation so that NaN, which fails both comparisons, counts as out of range.
bool OutOfRange(float chance) { return !(chance >= 0.0f && chance <= 1.0f); }

}  // namespace

void ChestLoot::AfterRead(const engine::DataReader& reader) const {
  if (slots.empty()) reader.Fail("slots", "a chest gives at least one slot");
  for (const LootSlot& slot : slots) {
    if (slot.table.empty()) reader.Fail("slots", "a slot has rows");
  }
  for (const float chance : {heroLootChance, schemeDropChance, secondItemSpawnChance, thirdItemSpawnChance, allScrollChance}) {
    if (OutOfRange(chance)) reader.Fail("name", "a chest's chances lie in [0, 1]");
  }
  if (hasSchemes && schemesAndTomes.empty()) reader.Fail("schemesAndTomes", "a chest with schemes names them");
}

std::vector<std::string> ChestLoot::Roll(const Opener& opener, engine::Rng& rng) const {
  std::vector<std::string> out;
  // A certain chance takes no draw, so chests that always allow scrolls roll as they always did.
  const bool scrolls = allScrollChance >= 1.0f || rng.NextFloat() < allScrollChance;
  for (std::size_t i = 0; i < slots.size() && i < 3; ++i) {
    // Using break rather than continue ties the third slot to the second: at 0.5 each, the third
    // is reached in a quarter of the openings.
    if (i == 1 && rng.NextFloat() >= secondItemSpawnChance) break;
    if (i == 2 && rng.NextFloat() >= thirdItemSpawnChance) break;
    DrawRow(slots[i].table, slots[i].useScrolls && scrolls, rng, out);
  }
  for (const mobs::Loot& row : tokensSlots) {
    if (rng.NextFloat() < row.chance) out.insert(out.end(), static_cast<std::size_t>(row.count), row.lootObject);
  }
  for (const HeroesLoot& hero : heroesLoot) {
    if (hero.heroDefinition != opener.heroDefinition) continue;
    // Passes true, so a hero's own table may give scrolls even when the allScrollChance draw
    // failed.
    if (rng.NextFloat() < heroLootChance) DrawRow(hero.table, true, rng, out);
    break;
  }
  if (opener.perkLoot) DrawRow(lootForPerk.table, lootForPerk.useScrolls && scrolls, rng, out);
  if (hasSchemes && !schemesAndTomes.empty() && rng.NextFloat() < schemeDropChance) {
    out.push_back(schemesAndTomes[static_cast<std::size_t>(rng.Range(0, static_cast<int>(schemesAndTomes.size())))]);
  }
  return out;
}

const ChestLoots& ChestLoots::Get() { return engine::DataAssets::Load<ChestLoots>("dungeon/ChestLoots.json"); }

void ChestLoots::AfterRead(const engine::DataReader& reader) const {
  // Find looks chests up by name, so each name must be unique.
  core::RequireUniqueNames(chests_, reader.Child("chests"));
}

const ChestLoot* ChestLoots::Find(std::string_view name) const { return core::FindByName(chests_, name); }

}  // namespace dungeon
