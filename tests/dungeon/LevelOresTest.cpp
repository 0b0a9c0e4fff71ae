#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <set>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Rng.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/input/InputState.h"
#include "engine/ui/RectTransform.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/objects/ChestLevel.h"
#include "src/dungeon/objects/LevelInteractObjects.h"
#include "src/dungeon/ores/GoldOre.h"
#include "src/dungeon/ores/GoldOreEvents.h"
#include "src/dungeon/ores/OreTemplates.h"
#include "src/heroes/HeroesControl.h"
#include "src/hud/FireButton.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/HeroMiningPick.h"
#include "src/run/GameManager.h"
#include "src/run/LevelProgressSave.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "tests/support/Allocations.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using dungeon::GoldOre;
using dungeon::LevelInteractObjects;
using Size = LevelInteractObjects::OreSize;

// Marks the pick-ups an ore drops, so a test can count them.
class OreDropMark final : public engine::Component {};

class LevelOres : public ::testing::Test {
 protected:
  void SetUp() override {
    dungeon::OreTemplates::Register();
    auto& templates = engine::TemplateRegistry::Get();
    for (const char* part : {dungeon::OreTemplates::kGoldPart, dungeon::OreTemplates::kResourcePart}) {
      // A dropped part carries nothing but the mark, so counting marks counts drops without
      // bringing in what real pick-ups do.
      templates.Register(part, [](engine::GameObject& go) { go.AddComponent<OreDropMark>(); });
    }
    templates.Register(LevelInteractObjects::kLevelChestTemplate,
                       [](engine::GameObject& go) { go.AddComponent<dungeon::ChestLevel>(); });
  }

  // Makes a new placer whose point i lies at x = 10 * i, so point 3 is at 30. Nothing is spawned
  // yet. With 0 points it still serves DrawLayout, which takes the number of points as an
  // argument.
  LevelInteractObjects& Placer(int points) {
    auto& placer = engine::GameObject::Create("LevelInteractObjects").AddComponent<LevelInteractObjects>();
    std::vector<LevelInteractObjects::SpawnPoint> spawns;
    for (int i = 0; i < points; ++i) spawns.push_back({engine::Vector3(10.0f * static_cast<float>(i), 0, 0), {}});
    placer.SetSpawnPoints(spawns);
    return placer;
  }

  // Reads the saved list anew on every call and turns the entries into tuples, which can be
  // compared as whole lists.
  static std::vector<std::tuple<int, int, bool>> SavedOres() {
    std::vector<std::tuple<int, int, bool>> ores;
    for (const run::SavedGoldOre& ore : run::LevelProgressSave::LoadGoldOres()) ores.emplace_back(ore.point, ore.value, ore.isGoldOre);
    return ores;
  }

  static dungeon::ChestLevel* ChestAt(int point) {
    for (dungeon::ChestLevel* chest : engine::FindObjectsOfType<dungeon::ChestLevel>()) {
      if (chest->pointNumber() == point) return chest;
    }
    return nullptr;
  }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
};

TEST_F(LevelOres, SeededLevelsGetThreeOrFourOfEachOnDistinctPointsAndAChestInAboutHalf) {
  LevelInteractObjects& placer = Placer(0);
  // At most four gold and four resource ores plus one chest take 9 points, so 14 never run short
  // and the counts below hold for every seed.
  constexpr int kPoints = 14;
  int withChest = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    engine::Rng random(seed);
    const LevelInteractObjects::Layout layout = placer.DrawLayout(random, kPoints);
    std::set<int> points;
    int gold = 0;
    for (const auto& ore : layout.ores) {
      EXPECT_TRUE(ore.point >= 0 && ore.point < kPoints) << seed;
      points.insert(ore.point);
      gold += ore.gold ? 1 : 0;
    }
    const int resources = static_cast<int>(layout.ores.size()) - gold;
    EXPECT_TRUE(gold == 3 || gold == 4) << seed;
    EXPECT_TRUE(resources == 3 || resources == 4) << seed;
    EXPECT_EQ(points.size(), layout.ores.size()) << "two ores share a point, seed " << seed;
    if (layout.chestPoint >= 0) {
      ++withChest;
      EXPECT_LT(layout.chestPoint, kPoints);
      EXPECT_FALSE(points.contains(layout.chestPoint)) << "the chest stands on an ore, seed " << seed;
    }
  }
  // About 100 of 200 levels should have a chest. A fair draw strays by about 7 from that, so the
  // bounds leave some four times as much on either side, and fixed seeds make the result repeat.
  EXPECT_GT(withChest, 70);
  EXPECT_LT(withChest, 130);

  // The draws probe the edges: 0.35 still gives a middle ore and 0.36 already a small one.
  const std::vector<std::pair<float, Size>> sizes{{0.0f, Size::big}, {0.15f, Size::big}, {0.35f, Size::middle},
                                                  {0.36f, Size::small}, {1.0f, Size::small}};
  for (const auto& [draw, size] : sizes) EXPECT_EQ(placer.ChooseSize(draw), size) << draw;
}

// A level with fewer points than ores fills what it has and places no chest on top.
TEST_F(LevelOres, PlacingStopsWhenThePointsRunOut) {
  LevelInteractObjects& placer = Placer(0);
  // A level asks for 6 to 8 ores, so 0, 1 and 5 points always run short and 7 does for some seeds.
  // Once the ores have taken every point, the chest point has to be -1; with 0 points that holds
  // for an empty layout too.
  for (int points : {0, 1, 5, 7}) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
      engine::Rng random(seed);
      const auto layout = placer.DrawLayout(random, points);
      std::set<int> used;
      for (const auto& ore : layout.ores) used.insert(ore.point);
      EXPECT_EQ(used.size(), layout.ores.size());
      EXPECT_LE(static_cast<int>(layout.ores.size()), points);
      if (static_cast<int>(layout.ores.size()) == points) EXPECT_EQ(layout.chestPoint, -1) << points << " " << seed;
    }
  }
}

TEST_F(LevelOres, MiningAnOreForgetsOnlyItsSavedEntry) {
  std::uint32_t seed = 1;
  LevelInteractObjects* placer = nullptr;
  // Which points get ores depends on the seed, so seeds are tried until one puts an ore on point
  // 7. A placer that missed is cleared and destroyed, and the world stepped, before the next one
  // spawns.
  for (; seed < 100; ++seed) {
    placer = &Placer(12);
    placer->SpawnNew(seed);
    if (placer->orePoints().contains(7)) break;
    placer->Clear();
    engine::Destroy(placer->gameObject());
    world.Step();
  }
  ASSERT_TRUE(placer->orePoints().contains(7));
  auto before = SavedOres();
  ASSERT_EQ(before.size(), placer->orePoints().size());
  core::GlobalEventManager::Get().GetEvent<dungeon::OnGoldOreCollectEvent>().Publish(7);
  // The expected list is the old one without point 7, so the comparison also checks that the other
  // entries keep their values and their order.
  std::erase_if(before, [](const auto& ore) { return std::get<0>(ore) == 7; });
  EXPECT_EQ(SavedOres(), before);
  EXPECT_FALSE(placer->orePoints().contains(7));
}

// Opened at point 5, closed at point 0: both come back as they were.
TEST_F(LevelOres, ChestsComeBackOpenOrClosedAfterAResume) {
  // Both chests are saved closed; it is the collect event below that has to turn point 5 into an
  // open one in the save.
  run::LevelProgressSave::SaveLevelChests({{5, false}, {0, false}});
  LevelInteractObjects& first = Placer(10);
  first.SpawnLoaded();
  core::GlobalEventManager::Get().GetEvent<shop::OnLevelChestCollectEvent>().Publish(5);
  EXPECT_TRUE(LevelInteractObjects::IsFirstChestOpened());
  // Clear removes the placed objects but must leave the save alone, since the second placer loads
  // from it. The step lets the old chests go, so that ChestAt finds the new ones.
  first.Clear();
  world.Step();

  LevelInteractObjects& resumed = Placer(10);
  resumed.SpawnLoaded();
  EXPECT_EQ(resumed.chestsPoints(), std::vector<int>{0});
  EXPECT_EQ(resumed.openChests(), std::vector<int>{5});
  ASSERT_NE(ChestAt(0), nullptr);
  ASSERT_NE(ChestAt(5), nullptr);
  EXPECT_FALSE(ChestAt(0)->isOpened());
  EXPECT_TRUE(ChestAt(5)->isOpened());
}

TEST_F(LevelOres, SavedEntriesTheLevelCannotHoldAreLoggedAndSkipped) {
  testing_support::LogLines log;
  // An entry reads point:size:gold. With points 0 to 9, 12 and -1 are outside, 7 is no size, and
  // the second entry for point 4 comes too late, so 4:2:0 alone survives: size 2, not gold.
  engine::DeviceSettings::SetString("GoldOres", "12:1:1,3:7:1,4:2:0,4:1:1,-1:0:1");
  // 42 is outside the level and 4 already holds the loaded ore, which leaves the closed chest at
  // point 2.
  engine::DeviceSettings::SetString("LevelChests", "42:0,2:0,4:1");
  LevelInteractObjects& placer = Placer(10);
  placer.SpawnLoaded();
  ASSERT_EQ(placer.orePoints().size(), 1u);
  const GoldOre* ore = placer.orePoints().at(4).get();
  ASSERT_NE(ore, nullptr);
  EXPECT_EQ(ore->GetOreValue(), 2);
  EXPECT_FALSE(ore->isGoldOre());
  EXPECT_EQ(placer.chestsPoints(), std::vector<int>{2});
  EXPECT_TRUE(placer.openChests().empty()) << "a chest on an ore's point";
  EXPECT_TRUE(log.Has("saved ore at point 12"));
  EXPECT_TRUE(log.Has("saved ore size 7"));
  EXPECT_TRUE(log.Has("saved chest at point 42"));
}

struct BrokenOres {
  std::vector<int> points;
  void On(const std::int32_t& point) { points.push_back(point); }
};

class OreMining : public LevelOres {
 protected:
  void SetUp() override {
    LevelOres::SetUp();
    // The hero has just the parts that mining asks about, and is set as the player so that ores
    // measure their reach to it.
    hero = &engine::GameObject::Create("Hero");
    health = &hero->AddComponent<player::PlayerHealth>();
    pick = &hero->AddComponent<player::HeroMiningPick>();
    run::GameManager::Get().SetPlayer(*hero);
  }

  // Takes an ore from the pool, sizes it, numbers it 3 and hands it to the pick, so OnHitAnimation
  // strikes this ore. A reused ore goes through the same steps as a new one.
  GoldOre& Ore(Size size) {
    engine::GameObject* go = core::PoolsManager::Inst(dungeon::OreTemplates::kGoldOre, engine::Vector3(0), {1, 0, 0, 0});
    GoldOre& ore = *go->GetComponent<GoldOre>();
    if (size == Size::big) ore.SetBigOre();
    if (size == Size::middle) ore.SetMiddleOre();
    if (size == Size::small) ore.SetSmallOre();
    ore.SetPointNumber(3);
    pick->SetOre(go);
    return ore;
  }

  void Stand(float distance) { hero->transform().set_position(engine::Vector3(distance, 0, 0)); }

  engine::GameObject* hero = nullptr;
  player::PlayerHealth* health = nullptr;
  player::HeroMiningPick* pick = nullptr;
};

TEST_F(OreMining, TheBarFillsAtItsOwnRateAndTheFourthHitBreaksTheOre) {
  for (const auto& [size, drops] : std::vector<std::pair<Size, int>>{{Size::big, 5}, {Size::middle, 3}, {Size::small, 2}}) {
    GoldOre& ore = Ore(size);
    Stand(2.0f);
    BrokenOres broken;
    core::Subscriptions subs;
    subs.Add<dungeon::OnGoldOreCollectEvent>(&broken, &BrokenOres::On);
    // Half the bar after 2.32 seconds puts a full one at about 4.64; the same time is expected of
    // all three sizes.
    world.RunFor(2.32);
    EXPECT_TRUE(ore.isBarShown());
    EXPECT_NEAR(ore.barFill(), 0.5f, 0.02f);
    {
      // The reach test, the bar's fill and its place over the ore run every frame of every ore.
      const CountedAllocations counted;
      ore.Update();
      ore.FixedUpdate();
      ore.LateUpdate();
      EXPECT_EQ(counted.count(), 0u);
    }
    // Drops of the sizes tested before may still lie in the world, so the difference is checked
    // and not the total.
    const std::size_t dropsBefore = engine::FindObjectsOfType<OreDropMark>().size();
    // Starts at 1 and so lands one hit fewer than maxHits: the ore has to stay whole here and
    // break on the hit after the loop.
    for (int hit = 1; hit < GoldOre::maxHits; ++hit) pick->OnHitAnimation();
    EXPECT_TRUE(ore.isActive());
    EXPECT_TRUE(broken.points.empty());
    pick->OnHitAnimation();
    EXPECT_FALSE(ore.isActive());
    EXPECT_FALSE(ore.isBarShown());
    EXPECT_EQ(broken.points, std::vector<int>{3});
    EXPECT_EQ(engine::FindObjectsOfType<OreDropMark>().size() - dropsBefore, static_cast<std::size_t>(drops));

    // The next level takes the broken ore from its pool: whole again, with the size it is given.
    core::PoolsManager::DespawnOrDestroy(ore.gameObject());
    world.Step();
    GoldOre& again = Ore(size);
    // The same address proves that the pool gave back the broken ore; without this the checks
    // below could pass on a newly made one.
    ASSERT_EQ(&again, &ore);
    EXPECT_TRUE(again.isActive());
    EXPECT_EQ(again.curHits(), 0);
    EXPECT_EQ(again.count(), drops);
    EXPECT_FALSE(again.isBarShown());
    core::PoolsManager::DespawnOrDestroy(again.gameObject());
    world.Step();
  }
}
// Within reach, a move, an attack or death loses the hits so far; out of reach nothing happens.
TEST_F(OreMining, MovingAttackingOrDyingWithinReachLosesTheHits) {
  auto& control = engine::GameObject::Create<engine::RectTransform>("Joystick").AddComponent<heroes::HeroesControl>();
  auto& fire = engine::GameObject::Create<engine::RectTransform>("FireButton").AddComponent<hud::FireButton>();
  engine::InputState& input = engine::InputState::Get();
  struct Interruption {
    const char* name;
    std::function<void()> begin, end;
  };
  const std::vector<Interruption> interruptions{
      {"dying", [&] { health->SetPauseMarks(false, true); }, [&] { health->SetPauseMarks(false, false); }},
      {"attacking", [&] { fire.Press(); }, [&] { fire.Release(); }},
      {"moving",
       [&] {
         // The press and the drag come in separate frames, so the joystick sees a start at (100,
         // 100) and then a pull of 200 along y. GetDirection is called for its effect on the
         // control; its result is not used.
         input.SetMousePosition(engine::Vector2(100, 100));
         input.PressKey(engine::KeyCode::Mouse0);
         world.Step();
         input.SetMousePosition(engine::Vector2(100, 300));
         world.Step();
         control.GetDirection();
       },
       [&] {
         input.ReleaseKey(engine::KeyCode::Mouse0);
         world.Step();
         control.GetDirection();
       }},
  };
  for (const Interruption& cut : interruptions) {
    for (const float distance : {5.0f, 3.0f}) {
      GoldOre& ore = Ore(Size::middle);
      // The two hits are always landed from 3 units. The hero then goes to the distance under test
      // before the interruption begins, so both distances start from the same 2 hits.
      Stand(3.0f);
      world.RunFor(0.5);
      pick->OnHitAnimation();
      pick->OnHitAnimation();
      ASSERT_EQ(ore.curHits(), 2) << cut.name;
      Stand(distance);
      cut.begin();
      world.Step();
      world.Step();
      const bool inReach = distance <= GoldOre::kMiningDistance;
      EXPECT_EQ(ore.curHits(), inReach ? 0 : 2) << cut.name << " at " << distance;
      if (inReach) {
        EXPECT_FALSE(ore.isBarShown()) << cut.name;
        EXPECT_EQ(ore.barFill(), 0.0f) << cut.name;
      }
      // The interruption is lifted before the next pass, or the hero would still be dying, firing
      // or moving when the next ore is hit.
      cut.end();
      world.Step();
      EXPECT_TRUE(ore.isActive()) << cut.name;
      engine::Destroy(ore.gameObject());
      world.Step();
    }
  }
}

// A hit that lands once the local hero is gone drops nothing and counts nothing.
TEST_F(OreMining, AHitWithTheHeroGoneDoesNothing) {
  GoldOre& ore = Ore(Size::big);
  Stand(2.0f);
  world.RunFor(0.5);
  // Brings the ore one hit short of breaking, so the hit after the hero is gone would break it and
  // drop its parts if it counted.
  for (int hit = 1; hit < GoldOre::maxHits; ++hit) ore.OnMiningPickHit(engine::Vector3(0));
  engine::Destroy(*hero);
  world.Step();
  ore.OnMiningPickHit(engine::Vector3(0));
  EXPECT_TRUE(ore.isActive());
  EXPECT_TRUE(engine::FindObjectsOfType<OreDropMark>().empty());
}
}  // namespace
