/*
 * Chooses a level's chest by chance and validates a level once it is read. GetRandomChest makes
 * the draw and hands it to ChooseChest, which starts from GetMaximumChanceChest; AfterRead refuses
 * an empty chest list, which that last method would throw on.
 */
#include "src/core/data/LevelDefinition.h"

#include <stdexcept>

#include "engine/Color.h"
#include "engine/DataAssets.h"
#include "engine/Random.h"

namespace core {

const ChestData& LevelDefinition::GetMaximumChanceChest() const {
  if (chests.empty()) throw std::logic_error("Level " + levelName + " has no chests");
  const ChestData* best = &chests.front();
  for (const ChestData& entry : chests) {
    if (entry.chance > best->chance) best = &entry;
  }
  return *best;
}

const std::string& LevelDefinition::GetRandomChest(bool isSkipfrozenChest) const {
  return ChooseChest(isSkipfrozenChest, engine::Random::value());
}

// The least likely chest whose chance is at least the draw wins, and the most likely one is the
// fallback. With chances 0.6, 0.3 and 0.1, a draw of 0.2 gives the 0.3 chest, 0.05 the 0.1 chest
// and 0.9 the 0.6 chest.
const std::string& LevelDefinition::ChooseChest(bool isSkipfrozenChest, float draw) const {
  const ChestData* best = &GetMaximumChanceChest();
  for (const ChestData& entry : chests) {
    if (draw <= entry.chance && entry.chance < best->chance) best = &entry;
  }
  // The second entry takes over whatever its chance; no new draw is made.
  if (isSkipfrozenChest && best->chest == FrozenChest()) best = &chests[1];
  return best->chest;
}

LevelDefinition::ChestRoomCount LevelDefinition::ReadChestRoomCount(const engine::DataReader& value) {
  const int rooms = value.As<int>();
  if (rooms < 0 || rooms > 2) value.Fail("expected 0, 1 or 2");
  return static_cast<ChestRoomCount>(rooms);
}

void LevelDefinition::AfterRead(const engine::DataReader& reader) const {
  if (chests.empty()) reader.Fail("chests", "a level needs at least one chest");
  if (dungeonThemesChanses.size() != dungeonThemes.size()) reader.Fail("dungeonThemesChanses", "expected one weight per theme");
  // Only tests that the text parses and drops the result; an empty text passes, as it stands for
  // no colour.
  const auto checkColor = [&](std::string_view field, const std::string& text) {
    engine::Color color;
    if (!text.empty() && !engine::TryParseHtmlString(text, color)) reader.Fail(field, "expected a colour such as \"#RRGGBB\"");
  };
  checkColor("baseLightColor", baseLightColor);
  checkColor("skyColor", skyColor);
  checkColor("equatorColor", equatorColor);
  checkColor("groundColor", groundColor);
  for (const std::string& key : fog) checkColor("fog", key);
  for (const InteractPoint& point : interactPoints) {
    if (point.room < 0) reader.Fail("interactPoints", "a point's room is counted from 0");
  }
  if (girlPoint.room < 0) reader.Fail("girlPoint", "a point's room is counted from 0");
  for (const InteractPoint& point : powerupPoints) {
    if (point.room < 0) reader.Fail("powerupPoints", "a point's room is counted from 0");
  }
}

}  // namespace core
