/*
 * Builds a behaviour as JSON text from the boss and jinn flags set beforehand. Two tables tie each
 * flag to a number and a level range, and GenerateBehaviorConfig walks both with one loop, drawing
 * a level for each flag that is set. The result replaces the json field.
 */
#include "src/bots/tools/BotBehaviorGenerator.h"

#include <span>
#include <utility>

#include "engine/Json.h"
#include "engine/Rng.h"

namespace bots {

namespace {

struct Entry {
  // A pointer to the member flag, so that the loop can test the flag of whichever generator it
  // runs on.
  bool BotBehaviorGenerator::*chosen;
  int number;
  int minLevel;
  int maxLevel;  // inclusive
};

constexpr Entry kBosses[] = {{&BotBehaviorGenerator::boss1, 1, 4, 5},
                             {&BotBehaviorGenerator::boss2, 2, 7, 8},
                             {&BotBehaviorGenerator::boss3, 3, 10, 11}};
// Jinns are numbered from 0, while bosses are numbered from 1.
constexpr Entry kJinns[] = {{&BotBehaviorGenerator::jinn1, 0, 1, 3},
                            {&BotBehaviorGenerator::jinn2, 1, 4, 7},
                            {&BotBehaviorGenerator::jinn3, 2, 8, 9}};
constexpr int kLastBoss = 4;
constexpr int kLastBossLevel = 12;

engine::Json NumberAndLevel(int number, int level) {
  engine::Json entry = engine::Json::object();
  entry["number"] = number;
  entry["level"] = level;
  return entry;
}

}  // namespace

void BotBehaviorGenerator::GenerateBehaviorConfig(engine::Rng& rng) {
  engine::Json bosses = engine::Json::array();
  engine::Json jinns = engine::Json::array();
  for (const auto& [list, entries] : {std::pair{&bosses, std::span<const Entry>(kBosses)}, std::pair{&jinns, std::span<const Entry>(kJinns)}}) {
    for (const Entry& entry : entries) {
      // The upper bound of Range is exclusive, hence the + 1: boss1 draws from Range(4, 6), giving
      // 4 or 5. An entry that is not chosen draws nothing, so the flags also shift the later draws
      // of the same rng.
      if (this->*entry.chosen) list->push_back(NumberAndLevel(entry.number, rng.Range(entry.minLevel, entry.maxLevel + 1)));
    }
  }
  // Added after the loop with a fixed level, so bosses is never empty even with no flag set.
  bosses.push_back(NumberAndLevel(kLastBoss, kLastBossLevel));
  engine::Json behavior = engine::Json::object();
  behavior["bosses"] = std::move(bosses);
  behavior["jinns"] = std::move(jinns);
  json = behavior.dump(2);
}

}  // namespace bots
