#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "src/core/data/BossLists.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/LevelMapBase.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/core/data/PortalStonesMap.h"
#include "src/core/data/PowerupTemplates.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/dungeon/RoomDefinition.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/core/data/ItemDescriptions.h"
#include "src/core/data/SummonVendorItemDescription.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/objects/ChestLoot.h"
#include "src/dungeon/objects/ChestMobSpawner.h"
#include "src/player/roster/HeroesConfigs.h"
#include "engine/GameObject.h"
#include "src/progression/RewardsTable.h"
#include "src/mobs/MobTemplates.h"
#include "src/progression/WorldsData.h"
#include "src/run/PortalStone.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

std::vector<std::string> LevelTemplates(const core::LevelDefinition& level) {
  std::vector<std::string> names = {level.endGamePoint, level.vendor, level.bossChest, level.hostageCage,
                                    level.door,         level.bossDoor, level.fireFloor, level.dungeonBossTheme,
                                    level.dungeonStartRoomTheme, level.girl};
  for (const core::ChestData& chest : level.chests) names.push_back(chest.chest);
  for (const auto* list : {&level.additionalVendors, &level.randomVendors, &level.wells, &level.bosses, &level.dungeonThemes,
                           &level.powerups}) {
    names.insert(names.end(), list->begin(), list->end());
  }
  names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
  return names;
}

std::set<std::string> AuthoredMobs() {
  std::set<std::string> authored;
  for (const mobs::MobTemplate& mob : engine::DataAssets::Load<mobs::MobTemplates>("mobs/MobTemplates.json").templates) {
    authored.insert(mob.mob);
  }
  return authored;
}

// The kinds a world's spawn areas, their waves, its ambushes and scripted waves bring, and its levels'
// rooms field.
std::vector<std::string> WorldMobs(const core::MobsSpawnList& list, const core::LevelMap& map) {
  std::vector<std::string> named;
  for (const core::MobSpawnData& kind : list.mobs) {
    named.push_back(kind.mobPrefab);
    if (!kind.wave) continue;
    for (const core::MobsWave& wave : kind.wave->mobsWaves) {
      for (const mobs::MobPacks& pack : wave.packsGroup) {
        for (const mobs::MobGroup& group : pack.pack) named.push_back(group.prefab);
      }
    }
  }
  for (const core::MobsAmbush& ambush : list.ambushes) {
    for (const mobs::MobGroup& group : ambush.pack) named.push_back(group.prefab);
  }
  for (const mobs::MobWave& wave : list.waves) {
    for (const mobs::MobPack& pack : wave.packs) {
      for (const mobs::MobGroup& group : pack.groups) named.push_back(group.prefab);
    }
  }
  for (const core::LevelDefinition& level : map.levelDefinitions) {
    for (const core::RoomChance& room : level.roomDefinitions) {
      if (const dungeon::RoomDefinition* definition = dungeon::RoomDefinition::Find(room.definition)) {
        for (const mobs::MobPacks& pack : definition->packsGroup) {
          for (const mobs::MobGroup& group : pack.pack) named.push_back(group.prefab);
        }
      }
    }
  }
  return named;
}

// Each world's levels as its run builds them: their names are terms, every object, theme and room type they name exists
// once the level scene's templates are registered, and the bosses of its end rooms are its world's. Every mob the
// world brings has an authored template: without one it would come with the defaults, or not at all.
TEST(LevelMaps, EveryWorldsLevelsNameWhatTheirSceneRegisters) {
  const std::set<std::string> authored = AuthoredMobs();
  const core::LevelMapBase& base = core::LevelMapBase::Get();
  ASSERT_EQ(base.levelMaps().size(), static_cast<std::size_t>(core::WorldsData::worldsCount));
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  for (int world = 0; world < core::WorldsData::worldsCount; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    testing_support::TestWorld testWorld;
    engine::ContextScope scope(testWorld.client(0));
    testing_support::LoadStore("a");
    core::WorldsData::SetWorldNumber(world);
    const core::LevelMap& map = dungeon::DungeonScene::CurrentLevelMap();
    ASSERT_EQ(&map, base.Find(world));
    ASSERT_FALSE(map.levelDefinitions.empty());
    dungeon::DungeonScene::RegisterTemplates();
    const core::MobsSpawnList* list = core::MobsSpawnLists::Get().ForWorld(world);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->name, "World" + std::to_string(world) + "Mobs") << "each world has its own spawn list";
    for (const std::string& mob : WorldMobs(*list, map)) {
      EXPECT_TRUE(authored.contains(mob)) << list->name << ": " << mob;
      EXPECT_NE(engine::TemplateRegistry::Get().Find(mob), nullptr) << list->name << ": " << mob;
    }
    const core::BossList* bosses = core::BossLists::Get().Find("World" + std::to_string(world) + "Bosses");
    ASSERT_NE(bosses, nullptr);
    for (const core::LevelDefinition& level : map.levelDefinitions) {
      SCOPED_TRACE(level.levelName);
      EXPECT_EQ(level.levelName.rfind("level_" + std::to_string(world) + "_", 0), 0u);
      EXPECT_TRUE(english.contains(level.levelName)) << "the start tooltip shows its translation";
      for (const std::string& name : LevelTemplates(level)) {
        EXPECT_NE(engine::TemplateRegistry::Get().Find(name), nullptr) << name;
      }
      for (const core::RoomChance& room : level.roomDefinitions) {
        EXPECT_NE(dungeon::RoomDefinition::Find(room.definition), nullptr) << room.definition;
      }
      // The first level of a world leads in without a boss; every later one ends at one.
      EXPECT_EQ(level.bosses.empty(), &level == &map.levelDefinitions.front());
      for (const std::string& boss : level.bosses) {
        EXPECT_TRUE(std::any_of(bosses->bosses.begin(), bosses->bosses.end(),
                                [&](const core::BossListItem& item) { return item.bossPrefab == boss; }))
            << boss << " is not a boss of its world";
      }
      // The frozen chest comes first and the highest chance is present, so a skipped frozen chest
      // still leaves a chest to choose.
      ASSERT_GE(level.chests.size(), 2u);
      EXPECT_EQ(&level.GetMaximumChanceChest(), &level.chests.front());
    }
  }
}

// The summoning items call a vendor the first world's levels hold, and the hints of a refused
// summon are terms.
TEST(LevelMaps, TheSummoningItemsCallVendorsOfTheFirstWorld) {
  testing_support::TestWorld testWorld;
  engine::ContextScope scope(testWorld.client(0));
  testing_support::LoadStore("a");
  core::WorldsData::SetWorldNumber(0);
  const std::vector<core::LevelDefinition>& levels = dungeon::DungeonScene::CurrentLevelMap().levelDefinitions;
  for (const char* name : {"SummonTrader", "SummonPotionTrader"}) {
    const auto* summon = dynamic_cast<const items::SummonVendorItemDescription*>(items::ItemDescriptions::Get().Find(name));
    ASSERT_NE(summon, nullptr) << name;
    const bool additional = summon->vendorType == items::SummonVendorItemDescription::kAdditionalVendor;
    for (const core::LevelDefinition& level : levels) {
      const std::vector<std::string>& additionals = level.additionalVendors;
      EXPECT_TRUE(additional ? std::find(additionals.begin(), additionals.end(), summon->vendorPrefab) != additionals.end()
                             : summon->vendorPrefab == level.vendor)
          << name << " in " << level.levelName;
    }
  }
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  for (const char* term : {dungeon::RoomsController::kCantUseNotInRoom, dungeon::RoomsController::kCantUseInBattle,
                           dungeon::RoomsController::kTraderInThatRoom}) {
    EXPECT_TRUE(english.contains(term)) << term;
  }
}

// Every chest a level names has its loot, whose pickups, the mob chest's mobs and its zone and blow
// the level's scene registers; the heroes' tables name heroes.
TEST(LevelMaps, EveryChestsLootAndTheMobChestNameWhatTheSceneRegisters) {
  testing_support::TestWorld testWorld;
  engine::ContextScope scope(testWorld.client(0));
  testing_support::LoadStore("a");
  const auto& templates = engine::TemplateRegistry::Get();
  std::set<std::string> heroes;
  for (const player::HeroConfig& hero : player::HeroesConfigs::Get().configs) heroes.insert(hero.heroName);
  for (int world = 0; world < core::WorldsData::worldsCount; ++world) {
    core::WorldsData::SetWorldNumber(world);
    dungeon::DungeonScene::RegisterTemplates();
    for (const core::LevelDefinition& level : dungeon::DungeonScene::CurrentLevelMap().levelDefinitions) {
      std::vector<std::string> chests{level.bossChest, dungeon::RoomPlacer::kGoldChestTemplate};
      for (const core::ChestData& chest : level.chests) chests.push_back(chest.chest);
      for (const std::string& name : chests) {
        const dungeon::ChestLoot* loot = dungeon::ChestLoots::Get().Find(name);
        ASSERT_NE(loot, nullptr) << level.levelName << ": " << name;
        std::vector<std::string> pickups = loot->schemesAndTomes;
        for (const dungeon::LootSlot& slot : loot->slots) {
          for (const mobs::Loot& row : slot.table) pickups.push_back(row.lootObject);
        }
        for (const mobs::Loot& row : loot->tokensSlots) pickups.push_back(row.lootObject);
        for (const mobs::Loot& row : loot->lootForPerk.table) pickups.push_back(row.lootObject);
        if (loot->hasPortalStone) pickups.push_back(core::PortalStonesMap::Get().portalStonePrefab);
        for (const dungeon::HeroesLoot& hero : loot->heroesLoot) {
          EXPECT_TRUE(heroes.contains(hero.heroDefinition)) << name << ": " << hero.heroDefinition;
          for (const mobs::Loot& row : hero.table) pickups.push_back(row.lootObject);
        }
        for (const std::string& pickup : pickups) EXPECT_NE(templates.Find(pickup), nullptr) << name << ": " << pickup;
      }
    }
  }
  // Each stone drops in a level some world has, and is a portal stone.
  std::set<std::string> levels;
  for (const core::LevelMap* map : core::LevelMapBase::Get().levelMaps()) {
    for (const core::LevelDefinition& level : map->levelDefinitions) levels.insert(level.levelName);
  }
  for (const auto& stone : core::PortalStonesMap::Get().portalsStonesData) {
    EXPECT_TRUE(levels.contains(stone.dropInLevel)) << stone.portalName << ": " << stone.dropInLevel;
  }
  const engine::TemplateRef stone = templates.Find(core::PortalStonesMap::Get().portalStonePrefab);
  ASSERT_NE(stone, nullptr);
  EXPECT_NE(stone->Instantiate().GetComponent<run::PortalStone>(), nullptr);
  const engine::TemplateRef mobChest = templates.Find(dungeon::ChestMobSpawner::kTemplate);
  ASSERT_NE(mobChest, nullptr);
  engine::GameObject& chest = mobChest->Instantiate();
  const auto* spawner = chest.GetComponent<dungeon::ChestMobSpawner>();
  ASSERT_NE(spawner, nullptr);
  for (const std::string& name : {spawner->config().alertZone, spawner->config().explodeFx, spawner->config().mobPrefab,
                                  spawner->config().mob2Prefab}) {
    EXPECT_NE(templates.Find(name), nullptr) << name;
  }
}

// A world is passed once every task of its track is done, so each must be one that every run played to
// its end records: a hero level (the first task of that level, and every one on a boss kill), or the
// end-room boss of a level the run plays. A run plays the world's first levels, one per hub portal it
// takes before its end point; a level's summoned arena is the players' choice, so no task waits for it.
TEST(WorldTracks, EveryWorldsTrackHoldsOnlyTasksItsRunRecords) {
  const core::RewardsTable& table = core::RewardsTable::Get();
  const core::LevelMapBase& base = core::LevelMapBase::Get();
  constexpr int kRunLevels = dungeon::RoomPlacer::kPortalsBeforeEndGame;
  ASSERT_EQ(table.worldsRewards.size(), static_cast<std::size_t>(core::WorldsData::worldsCount));
  for (int world = 0; world < core::WorldsData::worldsCount; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    const core::LevelMap* map = base.Find(world);
    ASSERT_NE(map, nullptr);
    ASSERT_GE(static_cast<int>(map->levelDefinitions.size()), kRunLevels);
    std::set<int> reported;  // as a task names them: the boss number + 4 x the world
    for (int i = 0; i < kRunLevels; ++i) {
      if (const int number = map->BossNumber(i); number > 0) reported.insert(number + 4 * world);
    }
    std::set<int> heroLevels;
    std::set<int> bosses;
    for (const core::ProgressReward& reward : table.worldsRewards[static_cast<std::size_t>(world)].rewards) {
      SCOPED_TRACE("reward " + std::to_string(reward.ID));
      const core::Task& task = reward.task;
      switch (task.taskType) {
        case core::Task::TaskType::empty: break;
        case core::Task::TaskType::heroLevel:
          EXPECT_GT(task.value, 1);
          EXPECT_TRUE(heroLevels.insert(task.value).second) << "a level-up records only the first task of its level";
          break;
        case core::Task::TaskType::killBoss:
          EXPECT_TRUE(reported.contains(task.bossNumber)) << "no level of a run reports boss " << task.bossNumber;
          EXPECT_TRUE(bosses.insert(task.bossNumber).second) << "a kill records only the first task of its boss";
          break;
        default: ADD_FAILURE() << "nothing in a run records this task"; break;
      }
    }
    // The world is passed at the run's last level's boss, so the track waits for it.
    const int last = map->BossNumber(kRunLevels - 1);
    EXPECT_GT(last, 0) << "the run's last level has no boss to pass the world";
    EXPECT_TRUE(bosses.contains(last + 4 * world)) << "the track does not wait for the run's last boss";
  }
}

TEST(LevelMaps, AnEndRoomBossIsNumberedByItsLevelsPlaceInTheWorld) {
  core::LevelMap map;
  for (const std::vector<std::string>& bosses :
       std::vector<std::vector<std::string>>{{}, {"A"}, {}, {"B", "C"}, {"D"}}) {
    map.levelDefinitions.emplace_back().bosses = bosses;
  }
  const std::vector<int> numbers{0, 2, 0, 4, 5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(map.BossNumber(i), numbers[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(map.BossNumber(-1), 0);
  EXPECT_EQ(map.BossNumber(5), 0);
}

// A kind with a spawn configuration but no authored template would come out with the defaults.
TEST(WorldsContent, EveryConfiguredMobHasItsTemplate) {
  const std::set<std::string> authored = AuthoredMobs();
  const engine::Json configs = engine::DataAssets::LoadJson("mobs/MobSpawnConfigs.json");
  for (const engine::Json& config : configs.at("configs")) {
    const std::string mob = config.at("mob").get<std::string>();
    EXPECT_TRUE(authored.contains(mob)) << mob;
  }
}

TEST(LevelMaps, AMalformedLevelNamesItsFileAndField) {
  struct Case {
    const char* label;
    const char* level;
    const char* field;
  };
  const Case cases[] = {
      {"no chests", R"({"levelName": "a", "chests": []})", "levelDefinitions[1].chests"},
      {"a weight short", R"({"levelName": "a", "chests": [{"chest": "C", "chance": 1}], "dungeonThemes": ["T"]})",
       "levelDefinitions[1].dungeonThemesChanses"},
      {"a colour that is none", R"({"levelName": "a", "chests": [{"chest": "C", "chance": 1}], "skyColor": "#12"})",
       "levelDefinitions[1].skyColor"},
      {"a fog key that is none", R"({"levelName": "a", "chests": [{"chest": "C", "chance": 1}], "fog": ["#000", "dusk"]})",
       "levelDefinitions[1].fog"},
      {"a chest-room count out of range", R"({"levelName": "a", "chests": [{"chest": "C", "chance": 1}], "chestRoomsCount": 3})",
       "levelDefinitions[1].chestRoomsCount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const engine::Json json = engine::Json::parse(std::string(R"({"levelDefinitions": [{"levelName": "fine", "chests": [{"chest": "C", "chance": 1}]}, )") +
                                                  c.level + "]}");
    try {
      engine::DataReader(json, "levels/LevelMap3.json").As<core::LevelMap>();
      ADD_FAILURE() << "read";
    } catch (const engine::DataError& error) {
      EXPECT_EQ(error.file(), "levels/LevelMap3.json");
      EXPECT_EQ(error.field(), c.field);
    }
  }
}

TEST(WorldsContent, EveryWorldHasItsNamePicturesAndMapView) {
  const core::WorldsData& data = engine::DataAssets::Load<core::WorldsData>("worlds/WorldsData.json");
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  for (std::size_t w = 0; w < data.worlds.size(); ++w) {
    const core::WorldsData::WorldData& world = data.worlds[w];
    SCOPED_TRACE(world.worldName);
    EXPECT_TRUE(english.contains(world.worldName));
    EXPECT_FALSE(world.sprite.empty());
    EXPECT_FALSE(world.loadingScreensPath.empty());
    EXPECT_FALSE(world.mapData.mapImage.empty());
    EXPECT_FLOAT_EQ(world.mapData.mapScale, 0.619263f);
    EXPECT_FLOAT_EQ(world.mapData.mapContentScale, 1.0f);
    // A world's own perks are the ones its opening unlocks.
    for (const core::LevelUpEffect& perk : world.perks) {
      EXPECT_EQ(perk.mapNumber, static_cast<int>(w));
      EXPECT_TRUE(perk.isLock);
      EXPECT_NE(perk.stats, nullptr);
    }
  }
  EXPECT_FALSE(data.chestsData.freeRewardChest.empty());
  EXPECT_FALSE(data.tutorialMapData.mapImage.empty());

  // Unauthored map-view fields keep their defaults.
  const core::WorldsData::MapData partial =
      engine::DataReader(engine::Json::parse(R"({"mapImage": "M", "fogScale": 2})"), "w.json").As<core::WorldsData::MapData>();
  EXPECT_FLOAT_EQ(partial.mapScale, 0.619263f);
  EXPECT_FLOAT_EQ(partial.mapContentScale, 1.0f);
  EXPECT_FLOAT_EQ(partial.fogScale, 2.0f);
}

// Every level lays out a full set of power-ups, each of its templates applies a shipped effect that
// names itself and its description in the texts.
TEST(LevelMaps, EveryLevelsPowerupsApplyANamedEffect) {
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  std::set<std::string> templates;
  for (const core::PowerupTemplates::PowerupTemplate& powerup : core::PowerupTemplates::Get().powerups) {
    SCOPED_TRACE(powerup.name);
    templates.insert(powerup.name);
    const effects::GameEffect* effect = effects::GameEffects::Get().Find(powerup.effect);
    ASSERT_NE(effect, nullptr) << powerup.effect;
    EXPECT_TRUE(english.contains(effect->effectName)) << effect->effectName;
    EXPECT_TRUE(english.contains(effect->effectDescription)) << effect->effectDescription;
  }
  for (int world = 0; world < core::WorldsData::worldsCount; ++world) {
    const core::LevelMap* map = core::LevelMapBase::Get().Find(world);
    ASSERT_NE(map, nullptr);
    for (const core::LevelDefinition& level : map->levelDefinitions) {
      SCOPED_TRACE(level.levelName);
      EXPECT_GE(level.powerups.size(), 3u);
      EXPECT_GE(level.powerupPoints.size(), 3u);
      for (const std::string& name : level.powerups) EXPECT_TRUE(templates.contains(name)) << name;
    }
  }
}

}  // namespace
