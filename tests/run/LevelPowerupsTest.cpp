/*
 * Checks how power-ups are laid out, saved, resumed and picked up, and how a placed object without
 * a floor is removed. One test calls `Draw` on bare counts of points and templates. The
 * `PowerupPickUps` fixture then registers four small templates that share one counting effect, and
 * moves a hero onto the placed objects while the world steps. A pick-up is seen from several
 * sides: the effect's counter, the published event, the saved string and the object's active
 * state. The last test enters a generated level and waits for its own set to appear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Rng.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/fx/OnPowerupPickupEvent.h"
#include "src/effects/fx/Powerup.h"
#include "src/run/GameManager.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "src/run/level/Powerups.h"
#include "src/run/level/PreInstanceChecker.h"
#include "tests/support/Allocations.h"
#include "tests/support/LogLines.h"
#include "tests/support/OfflineRunLevel.h"
#include "tests/support/TestWorld.h"

namespace {

using run::Powerups;

// An effect that counts the heroes it was applied to.
class CountingPowerupEffect final : public effects::GameEffect {
 public:
  // `Apply` is const in the base class, so the counter has to be mutable. Target and parameters
  // are ignored; only the number of calls matters to the tests.
  void Apply(engine::GameObject&, engine::GameObject*, engine::GameObject*, const std::any&) const override { ++applied; }
  mutable int applied = 0;
};

// Copies the effect name into its own string, so a record can be compared after the event's
// arguments are gone. The power-up is kept as a bare pointer and serves only as an identity.
struct HeardPowerups {
  std::vector<std::pair<std::string, effects::Powerup*>> picks;
  void On(effects::OnPowerupPickupEventArgs* const& args) { picks.emplace_back(std::string(args->effectName), args->powerup); }
};

// `min` to `max` is the wanted range, `points` and `prefabs` are what there is to draw from.
// `fewest` and `most` are the smallest and largest set that must turn up over the seeds tried.
struct PowerupDrawCase {
  int min, max, points, prefabs;
  int fewest, most;
};

TEST(PowerupsDraw, NoPointAndNoTemplateTwiceAndPlacingStopsWhenEitherRunsOut) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  auto& powerups = engine::GameObject::Create("Powerups").AddComponent<Powerups>();
  // The wanted number is capped by the scarcer supply: 3 wanted with 2 points gives 2, 3 wanted
  // with 2 templates gives 2, and with no points the set is empty. The 1-4 case has enough of
  // both, so there the whole range has to show.
  for (const PowerupDrawCase& c : {PowerupDrawCase{3, 3, 8, 5, 3, 3}, PowerupDrawCase{3, 3, 2, 5, 2, 2}, PowerupDrawCase{3, 3, 8, 2, 2, 2},
                            PowerupDrawCase{1, 4, 8, 6, 1, 4}, PowerupDrawCase{3, 3, 0, 5, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.min << "-" << c.max << " over " << c.points << " points, " << c.prefabs << " templates");
    powerups.min = c.min;
    powerups.max = c.max;
    // Default-made points and one repeated template name are enough, because a placement holds
    // indexes and the checks look only at those.
    powerups.SetSpawnPoints(std::vector<Powerups::SpawnPoint>(static_cast<std::size_t>(c.points)));
    powerups.SetPrefabs(std::vector<std::string>(static_cast<std::size_t>(c.prefabs), "Any"));
    std::set<std::size_t> counts;
    // Fixed seeds make the outcome repeatable. Sixty of them give the 1-4 case room to produce
    // both a set of one and a set of four, which the checks after the loop require.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      engine::Rng random(seed);
      const std::vector<Powerups::Placement> drawn = powerups.Draw(random);
      std::set<int> points, prefabs;
      for (const auto& [point, prefab] : drawn) {
        EXPECT_TRUE(point >= 0 && point < c.points);
        EXPECT_TRUE(prefab >= 0 && prefab < c.prefabs);
        points.insert(point);
        prefabs.insert(prefab);
      }
      // A set drops repeats, so its size equals the number of placements only when no point was
      // drawn twice. The next line does the same for templates.
      EXPECT_EQ(points.size(), drawn.size());
      EXPECT_EQ(prefabs.size(), drawn.size());
      counts.insert(drawn.size());
    }
    // The set is ordered, so its first element is the smallest size seen and its last the largest.
    // It can't be empty here, since an empty draw still inserts 0.
    EXPECT_EQ(*counts.begin(), static_cast<std::size_t>(c.fewest));
    EXPECT_EQ(*counts.rbegin(), static_cast<std::size_t>(c.most));
  }
}

// One client with its hero and a few power-up templates, each applying a counting effect.
class PowerupPickUps : public ::testing::Test {
 protected:
  static constexpr float kRadius = 1.5f;

  void SetUp() override {
    // Starts without a saved set, so `HasPowerups` and `LoadPowerups` report only what the test
    // itself wrote.
    engine::DeviceSettings::DeleteKey("Powerups");
    hero = &engine::GameObject::Create("Hero");
    run::GameManager::Get().SetPlayer(*hero);
    // The points used by `Placer` lie at z = 0, so 50 units away the hero is far outside the 1.5
    // radius and takes nothing until a test moves it.
    hero->transform().set_position(engine::Vector3(0, 0, -50));
    effect.effectName = "tkTestPowerup";
    effect.effectDescription = "tkTestPowerupDescription";
    for (const char* name : {"TestPowerupA", "TestPowerupB", "TestPowerupC", "TestPowerupD"}) {
      // The builder captures the fixture and hands out the address of its `effect`, so objects may
      // be made from these templates only while the fixture lives. One shared effect means
      // `applied` sums the pick-ups of the four templates.
      engine::TemplateRegistry::Get().Register(name, [this](engine::GameObject& go) {
        engine::GameObject& idle = engine::GameObject::Create("Particles", &go.transform());
        engine::GameObject& burst = engine::GameObject::Create("PickupParticles", &go.transform());
        go.AddComponent<effects::Powerup>().Set(
            {.effect = &effect, .radius = kRadius, .sound = "powerupChime", .particles = &idle, .pickupParticles = &burst});
      });
    }
    // `subs` is declared after `heard`, so it is destroyed first and the subscription doesn't
    // outlive the object it points to.
    subs.Add<effects::OnPowerupPickupEvent>(&heard, &HeardPowerups::On);
  }

  // Makes a new, independent placer on each call, over the same eight points and four templates.
  // Points are 10 units apart, so a hero standing on one is out of reach of the next. Point i is
  // turned by 30 * i degrees, which lets a test tell from the rotation which point was used.
  Powerups& Placer() {
    auto& placer = engine::GameObject::Create("Powerups").AddComponent<Powerups>();
    std::vector<Powerups::SpawnPoint> points;
    for (int i = 0; i < 8; ++i) points.push_back({engine::Vector3(10.0f * static_cast<float>(i), 0, 0), engine::Quat::Euler(0, 30.0f * i, 0)});
    placer.SetSpawnPoints(points);
    placer.SetPrefabs({"TestPowerupA", "TestPowerupB", "TestPowerupC", "TestPowerupD"});
    return placer;
  }
  // Gives (point index, template index) pairs in the placer's own order, the same shape
  // `LoadPowerups` returns, so the two can be compared directly.
  static std::vector<std::pair<int, int>> Lying(const Powerups& placer) {
    std::vector<std::pair<int, int>> lying;
    for (const auto& powerup : placer.powerups()) lying.emplace_back(powerup->GetPointNumber(), powerup->GetPowerupNumber());
    return lying;
  }
  // The target position is read before the world steps, because the power-up may be taken during
  // those steps. A caller can pass an offset to stop short of the centre and probe the edge of the
  // radius.
  void StandAt(const effects::Powerup& powerup, engine::Vector3 offset = engine::Vector3(0)) {
    hero->transform().set_position(powerup.transform().position() + offset);
    world.Step();
    world.Step();
  }

  // Members are destroyed in reverse order, so the world has to come first: the context scope
  // refers to one of its clients.
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject* hero = nullptr;
  CountingPowerupEffect effect;
  HeardPowerups heard;
  core::Subscriptions subs;
};

TEST_F(PowerupPickUps, ThreeLieOnDistinctPointsAndTemplatesAndTakingAllSavesAnEmptySetThatResumesToNone) {
  Powerups& placer = Placer();
  placer.PlaceNew(1234);
  // An assert, not an expect, because `placed[0]` is read further down and needs a set that isn't
  // empty.
  ASSERT_EQ(placer.powerups().size(), 3u);
  std::set<int> points, prefabs;
  for (const auto& [point, prefab] : Lying(placer)) {
    points.insert(point);
    prefabs.insert(prefab);
  }
  EXPECT_EQ(points.size(), 3u);
  EXPECT_EQ(prefabs.size(), 3u);
  // Laying out a new set also saves it at once, with no pick-up needed.
  EXPECT_EQ(run::LevelProgressSave::LoadPowerups(), Lying(placer));
  // A newly placed set ignores the turn of its points, while a restored one takes it, as the
  // resume test below checks.
  for (const auto& powerup : placer.powerups()) EXPECT_EQ(powerup->transform().rotation(), engine::Quaternion(1, 0, 0, 0)) << "no rotation";

  // The same seed, the same set: every client lays out the same level.
  Powerups& again = Placer();
  again.PlaceNew(1234);
  EXPECT_EQ(Lying(again), Lying(placer));
  // The second set lies on the same points as the first. Left in place, it would be picked up
  // along with it and the effect count would exceed three.
  again.Clear();

  // A copy is needed: each pick-up shortens the placer's own list, which would shift the indexes
  // during the loop below.
  const std::vector<engine::Ref<effects::Powerup>> placed = placer.powerups();
  StandAt(*placed[0]);
  // The save follows the pick-up: the entry taken is gone from both the list and the stored
  // string, leaving two.
  EXPECT_EQ(run::LevelProgressSave::LoadPowerups(), Lying(placer));
  EXPECT_EQ(placer.powerups().size(), 2u);
  for (std::size_t i = 1; i < placed.size(); ++i) StandAt(*placed[i]);
  EXPECT_TRUE(placer.powerups().empty());
  // A stored but empty set differs from no stored set. The first means everything was taken, and
  // resuming must then bring nothing back instead of drawing afresh.
  EXPECT_TRUE(run::LevelProgressSave::HasPowerups());
  EXPECT_TRUE(run::LevelProgressSave::LoadPowerups().empty());
  EXPECT_EQ(effect.applied, 3);

  Powerups& resumed = Placer();
  resumed.Restore();
  EXPECT_TRUE(resumed.powerups().empty());
  // The next level forgets the taken set: it draws its own.
  run::LevelProgressSave::ResetLevelInteractables();
  EXPECT_FALSE(run::LevelProgressSave::HasPowerups());
}

TEST_F(PowerupPickUps, AResumedSetLiesOnItsPointsTurnedAndSavedEntriesTheLevelLacksAreLoggedAndSkipped) {
  testing_support::LogLines log;
  // Of the seven entries two survive, 5:1 and 0:3. Point 42 is beyond the eight points, template 9
  // beyond the four, 5:3 reuses a point already filled by 5:1, x:1 has no number for its point,
  // and -1 is below the first point.
  engine::DeviceSettings::SetString("Powerups", "5:1,42:0,2:9,5:3,x:1,-1:0,0:3");
  Powerups& placer = Placer();
  placer.Restore();
  EXPECT_EQ(Lying(placer), (std::vector<std::pair<int, int>>{{5, 1}, {0, 3}}));
  // Point 5 is turned by 30 * 5 = 150 degrees, so the rotation comes from the point.
  EXPECT_EQ(placer.powerups()[0]->transform().rotation(), engine::Quat::Euler(0, 150, 0));
  // `rfind` with position 0 matches only at the start, so the check allows for a suffix after the
  // template name. Template index 1 is the second name, B.
  EXPECT_EQ(placer.powerups()[0]->gameObject().name().rfind("TestPowerupB", 0), 0u);
  for (const char* line : {"at point 42", "power-up 9 at point 2", "power-up 3 at point 5", "\"x:1\"", "at point -1"}) {
    EXPECT_TRUE(log.Has(line)) << line;
  }
  // Restoring only reads: the skipped entries stay in the stored string.
  EXPECT_EQ(engine::DeviceSettings::GetString("Powerups"), "5:1,42:0,2:9,5:3,x:1,-1:0,0:3") << "not saved again until a pick-up";
}

TEST_F(PowerupPickUps, OneExactlyARadiusAwayIsTakenOnceByThisClientsHeroOnly) {
  engine::NullAudioBackend* sounds = nullptr;
  {
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The audio manager takes ownership of the backend on the move, so a plain pointer is kept
    // beforehand to read the started sounds later.
    sounds = backend.get();
    engine::AudioManager::Get().AddItem({.name = "powerupChime", .clipLength = 1});
    engine::AudioManager::Get().SetBackend(std::move(backend));
  }
  // Taken through the pool and not through a placer, so the object's return can be watched as it
  // goes inactive.
  auto* go = core::PoolsManager::Inst("TestPowerupA", engine::Vector3(4, 0, 4), engine::Quaternion(1, 0, 0, 0));
  auto& powerup = *go->GetComponent<effects::Powerup>();
  engine::GameObject& particles = go->transform().Find("Particles")->gameObject();
  engine::GameObject& burst = go->transform().Find("PickupParticles")->gameObject();
  EXPECT_TRUE(particles.activeSelf());
  EXPECT_FALSE(burst.activeSelf());
  // Another player's hero standing on it is not this client's.
  engine::GameObject& other = engine::GameObject::Create("OtherHero");
  other.transform().set_position(go->transform().position());
  // At 1.51 from the centre the hero is just out of reach, while the other hero stands at the
  // centre. Nothing may be picked up, which shows that the other hero doesn't count.
  StandAt(powerup, engine::Vector3(kRadius + 0.01f, 0, 0));
  {
    // The counter's scope holds a single direct `Update` call, so allocations made by the test or
    // by a world step don't enter the count.
    const CountedAllocations counted;
    powerup.Update();
    EXPECT_EQ(counted.count(), 0u) << "the reach test runs every frame";
  }
  EXPECT_TRUE(heard.picks.empty());

  // Exactly 1.5 away counts as in reach, so the limit is inclusive. The sum 4 + 1.5 is exact in
  // floating point, so rounding doesn't decide the result.
  StandAt(powerup, engine::Vector3(kRadius, 0, 0));
  // Walking on to the centre after the pick-up must not trigger it again, hence one event and one
  // application below.
  StandAt(powerup);
  ASSERT_EQ(heard.picks.size(), 1u);
  EXPECT_EQ(heard.picks[0], std::make_pair(std::string("tkTestPowerup"), &powerup));
  EXPECT_EQ(effect.applied, 1);
  EXPECT_FALSE(powerup.isActive());
  EXPECT_FALSE(particles.activeSelf()) << "its removal effect";
  EXPECT_TRUE(burst.activeSelf());
  const std::vector<std::string> started = sounds->started();
  EXPECT_EQ(std::count(started.begin(), started.end(), "powerupChime"), 1);

  // The delay has been running since the pick-up, including the frames stepped by `StandAt`. The
  // 0.2 margin leaves room for them, and the further 0.3 then passes the delay.
  world.RunFor(effects::Powerup::kReturnDelay - 0.2);
  EXPECT_TRUE(go->activeSelf()) << "the burst plays out first";
  world.RunFor(0.3);
  EXPECT_FALSE(go->activeSelf()) << "back in its pool";
  EXPECT_EQ(effect.applied, 1);
}

// One arrangement of object and floor, with the expected fate of the object after the check has
// run.
struct FloorCheckCase {
  const char* name;
  float floorDepth;  // below the object; none when negative
  int layer;
  bool kept;
};

TEST_F(PowerupPickUps, AnObjectWithoutAFloorOnTheDefaultLayerWithinTwoUnitsIsRemovedAfterASecond) {
  for (const FloorCheckCase& c : {FloorCheckCase{"OnTheFloor", 0.0f, engine::PhysicsLayers::Default, true},
                             FloorCheckCase{"FloorJustInReach", 1.9f, engine::PhysicsLayers::Default, true},
                             FloorCheckCase{"FloorTooDeep", 2.5f, engine::PhysicsLayers::Default, false},
                             FloorCheckCase{"FloorOnAnotherLayer", 0.0f, engine::PhysicsLayers::Walls, false},
                             FloorCheckCase{"NoFloor", -1.0f, engine::PhysicsLayers::Default, false}}) {
    SCOPED_TRACE(c.name);
    const engine::Vector3 at(0, 20, 100);
    engine::GameObject* floor = nullptr;
    if (c.floorDepth >= 0) {
      floor = &engine::GameObject::Create("Floor");
      floor->set_layer(c.layer);
      floor->AddComponent<engine::BoxCollider>().set_size(engine::Vector3(10, 0.2f, 10));
      // The box is 0.2 high and is placed by its centre, so the extra 0.1 puts its top face
      // exactly `floorDepth` below the object. For 1.9 the centre is at 18.0 and the top at 18.1.
      floor->transform().set_position(at - engine::Vector3(0, c.floorDepth + 0.1f, 0));
    }
    engine::GameObject& placed = engine::GameObject::Create("Placed");
    placed.transform().set_position(at);
    placed.AddComponent<run::PreInstanceChecker>();
    // The reference turns false once the object is destroyed, so it can be tested where a plain
    // C++ reference could not be used.
    const engine::Ref<engine::GameObject> kept(placed);
    world.RunFor(run::PreInstanceChecker::kDelay - 0.1);
    EXPECT_TRUE(kept) << "checked only after a second";
    world.RunFor(0.2);
    EXPECT_EQ(static_cast<bool>(kept), c.kept);
    // The cases share one position, so a floor left behind would hold up the object of the next
    // case. An object already removed must not be destroyed again, hence the test on `kept`.
    if (kept) engine::Destroy(placed);
    if (floor) engine::Destroy(*floor);
    world.Step();
  }
}

// The level scene lays its power-ups out from the level's points and templates.
TEST(LevelPowerups, TheGeneratedLevelLaysOutItsPowerups) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  ASSERT_TRUE(testing_support::EnterOfflineRunLevel(world));
  const Powerups* placer = engine::FindObjectOfType<Powerups>();
  ASSERT_NE(placer, nullptr);
  // The set isn't expected right after entering, so the world runs until it appears, for at most
  // 10 seconds.
  ASSERT_TRUE(world.RunUntil([&] { return !placer->powerups().empty(); }, 10.0));
  EXPECT_EQ(placer->powerups().size(), 3u);
  for (const auto& powerup : placer->powerups()) EXPECT_TRUE(powerup && powerup->isActive());
}

}  // namespace
