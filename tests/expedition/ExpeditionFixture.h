/*
 * Shared setup for the expedition tests: it builds an expeditions document in memory and a world
 * with a loaded store and a controller to hold it. A test constructs the world with its saved
 * prefs, then passes a document to Use before it opens any window that reads the controller.
 */
#pragma once
#include <optional>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/expedition/ExpeditionsData.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace expedition_tests {

// An "expeditions" object with one expedition per stage count, all in the shipped forest dungeon,
// every stage worth 100 × (its index + 1) gold.
inline engine::Json Document(std::initializer_list<int> stageCounts) {
  // An empty list leaves configs an empty array, a mode with no expeditions. {2, 3} gives two
  // expeditions, with rewards of 100, 200 and 100, 200, 300 gold.
  engine::Json configs = engine::Json::array();
  for (int stages : stageCounts) {
    engine::Json rewards = engine::Json::array();
    for (int i = 0; i < stages; ++i) rewards.push_back({{"gold", 100 * (i + 1)}});
    configs.push_back({{"dungeonConfigName", "ForestRuins"}, {"mobDamageCoef", "1.5"}, {"mobHealthCoef", "2.0"},
                       {"bossDamageCoef", "1.0"}, {"bossHealthCoef", "1.0"}, {"rewards", rewards}});
  }
  return {{"expeditions",
           {{"bossHpDifficultCoef", "3.0"}, {"damageDifficultCoef", "1.25"}, {"mobHealth", 120}, {"mobAddHealth", 12},
            {"mobDamage", 15}, {"mobAddDamage", 2}, {"bossHealth", 4000}, {"bossDamage", 40}, {"configs", configs}}}};
}

// A loaded store and a controller holding the parsed document.
struct ExpeditionWorld {
  explicit ExpeditionWorld(engine::Json prefs = engine::Json::object()) {
    core::GlobalEventManager::Get();  // outlives the store's queue
    testing_support::LoadStore("player", std::move(prefs));
    controller = &engine::GameObject::Create("Controllers").AddComponent<modes::ExpeditionController>();
  }
  void Use(const engine::Json& document) {
    std::optional<modes::ExpeditionsDocument> parsed =
        modes::ExpeditionsDocument::Parse(document, *modes::ExpeditionsData::Get());
    // A document that fails to parse is dropped without a message, and the controller keeps what
    // it held before.
    if (parsed) controller->SetDocument(std::move(*parsed));
  }

  testing_support::TestWorld world{1};
  // Entered before the constructor body runs, so the store and the controller are created within
  // client 0's context.
  engine::ContextScope scope{world.client(0)};
  modes::ExpeditionController* controller = nullptr;
};

}  // namespace expedition_tests
