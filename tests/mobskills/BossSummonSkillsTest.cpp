/*
 * Plays boss skills that summon mobs or draw beams on two clients of one room and checks what each
 * client ends up with. The fixture registers the same templates on both clients, gives each a
 * hero, and has client 0, the first master, create the bosses. A test then calls a skill through
 * In, which does the work as the named client, pumps the room with RunUntil or Wait, and compares
 * lines, view ids, counts and hits on both sides. Helpers look components up by view id, the one
 * name both clients share for an object. Two plain tests need no room and check the pack places
 * and the random pack's timeline as pure calculations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Quat.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotEvents.h"
#include "src/bots/BotsController.h"
#include "src/core/data/MobGroup.h"
#include "src/core/data/MobPacks.h"
#include "src/core/data/stored/MobSpawnData.h"
#include "src/core/data/stored/MobsSpawnLists.h"
#include "src/core/data/stored/MobsWave.h"
#include "src/core/data/stored/MobsWaves.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSkillValues.h"
#include "src/mobs/MobTemplate.h"
#include "src/mobs/MobTemplates.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobskills/BossSpawnRandomPack.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/IdolArchmageBoss.h"
#include "src/mobskills/MobSkillDeathRay.h"
#include "src/mobskills/MobSkillLaserAim.h"
#include "src/mobskills/MobSkillSpawnMobPack.h"
#include "src/mobskills/SandWizardBossBats.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/MobRayTemplates.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

using engine::Vector3;

constexpr float kRoom = 10.0f;  // the walls' distance from the boss

// The maximum is written before MobHealth joins the object, so a health that reads it on joining
// finds the value. Navigation is switched off, and several tests compare a mob's position with its
// expected place to within 0.05.
void AddMobParts(engine::GameObject& go, int hp = 100) {
  go.AddComponent<player::PlayerParams>().maxHp.baseValue = static_cast<float>(hp);
  go.AddComponent<player::PlayerPerks>();
  go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
  go.AddComponent<player::MobHealth>();
}

// The wizard's skills as its template carries them: a 1 s aim, four bats, packs of three minions and
// random packs from the fifth world's list.
void BuildWizard(engine::GameObject& go, const char* name) {
  // The name matters beyond looks: Summoned leaves mobs out by name, so the one given here has to
  // be in its list, or the boss would be counted among its own minions.
  go.set_name(name);
  AddMobParts(go);
  mobs::MobSkillValues aim;
  aim.skill = "LaserAim";
  aim.prefab = "LaserAimBeam";
  aim.aimTime = 1;
  go.AddComponent<mobskills::MobSkillLaserAim>().SetValues(aim);
  mobs::MobSkillValues bats;
  bats.skill = "BossBats";
  bats.prefab = "Bat";
  bats.batsCount = 4;
  go.AddComponent<mobskills::SandWizardBossBats>().SetValues(bats);
  mobs::MobSkillValues pack;
  pack.skill = "SpawnMobPack";
  pack.prefab = "Minion";
  pack.count = 3;
  go.AddComponent<mobskills::MobSkillSpawnMobPack>().SetValues(pack);
  mobs::MobSkillValues random;
  random.skill = "SpawnRandomPack";
  // The same list the fixture walks to register its mobs; another name here would ask for
  // templates that the fixture has not set up.
  random.mobsSpawns = {"World5Mobs"};
  // RandomPacksRiseALevelEachCallUpToTheCap relies on this 4: it allows the first mobs at most 4
  // from the arena's middle on x and on z.
  random.spawnDistance = 4;
  go.AddComponent<mobskills::BossSpawnRandomPack>().SetValues(random);
}

// Once it has a target, the master's wizard aims at it, sets its bats and waits for them all to fall, then calls a
// pack and a random pack, marking each step in done.
const engine::bt::TreeAsset& WizardTree() {
  // Parsed once, on the first TreeWizard, and shared by later ones. Both waiting gates have one
  // shape: the inner Sequence succeeds while the condition holds, so the Repeater goes round
  // again; when it stops holding, the Sequence fails, the Repeater ends on that failure, and the
  // Inverter turns it into the success the root needs to go on. The 0.2 s wait after the bats are
  // cast keeps the first poll off a count that could still be 0 and would pass for all bats
  // fallen. With restartWhenComplete false, done stays at 3.
  static const engine::bt::TreeAsset asset = engine::DataReader(engine::Json::parse(R"({
    "variables": [{"name": "target", "type": "Object"}, {"name": "point", "type": "Vector3"},
                  {"name": "done", "type": "Int", "value": 0}],
    "restartWhenComplete": false,
    "root": {"task": "Sequence", "children": [
      {"task": "IsMaster"},
      {"task": "Inverter", "children": [{"task": "Repeater", "repeatForever": true, "endOnFailure": true, "children": [
        {"task": "Sequence", "children": [{"task": "IsTargetNull", "target": {"shared": "target"}}, {"task": "Wait", "waitTime": 0.05}]}]}]},
      {"task": "CastSkillMobLaserAim", "target": {"shared": "target"}},
      {"task": "SetVariable", "variable": "done", "value": 1},
      {"task": "CastSandWizardBossBats"},
      {"task": "Wait", "waitTime": 0.2},
      {"task": "Inverter", "children": [{"task": "Repeater", "repeatForever": true, "endOnFailure": true, "children": [
        {"task": "Sequence", "children": [{"task": "IsSandWizardBatsAlive"}, {"task": "Wait", "waitTime": 0.1}]}]}]},
      {"task": "SetVariable", "variable": "done", "value": 2},
      {"task": "CastSkillMobSpawnMobPack", "point": {"shared": "point"}},
      {"task": "CastSkillBossSpawnRandomPack"},
      {"task": "SetVariable", "variable": "done", "value": 3}]}})"),
                                                                 "wizard.json")
                                                  .As<engine::bt::TreeAsset>();
  return asset;
}

// Two clients with a hero each, a square room of walls round the boss's spot, and a wizard that
// carries the summoning skills, its bats, and an archmage.
class SummonSkills : public BossRoomFixture {
 protected:
  // The tasks are registered before anything is spawned, because WizardTree reads its JSON when
  // the first TreeWizard is built and names them there. Templates are registered inside In for
  // each client, since an object client 0 creates by name has to be built on client 1 as well.
  SummonSkills() {
    mobai::MobTasks::Register();
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        scenes::RegisterMobRayTemplates();
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("Wizard", [](engine::GameObject& go) { BuildWizard(go, "Wizard"); });
        templates.Register("TreeWizard", [](engine::GameObject& go) {
          BuildWizard(go, "TreeWizard");
          go.AddComponent<engine::bt::BehaviourTree>().SetAsset(WizardTree());
        });
        templates.Register("Bat", [](engine::GameObject& go) {
          go.set_name("Bat");
          AddMobParts(go);
          mobs::MobSkillValues ray;
          ray.skill = "DeathRay";
          ray.prefab = "DeathRayBeam";
          ray.damage = 7;
          // The hit counts in the death ray test follow from this: 3 s of standing in the ray at
          // 0.5 s a tick is about 6 hits.
          ray.tickTime = 0.5f;
          ray.rayWidth = 0.3f;
          go.AddComponent<mobskills::MobSkillDeathRay>().SetValues(ray);
        });
        templates.Register("Archmage", [](engine::GameObject& go) {
          go.set_name("Archmage");
          AddMobParts(go);
          // The archmage draws with a line on its own object, added before the skill and switched
          // off, so that Beam gives null and Lines skips it until an aim turns it on.
          go.AddComponent<engine::LineRenderer>().set_enabled(false);
          mobs::MobSkillValues beam;
          beam.skill = "IdolArchmage";
          // Added to the boss's place this gives the beam's start: an archmage at (0, 0, 8) draws
          // from (0, 3, 8).
          beam.castPoint = Vector3(0, 3, 0);
          beam.damage = 30;
          go.AddComponent<mobskills::IdolArchmageBoss>().SetValues(beam);
        });
        templates.Register("Minion", [](engine::GameObject& go) {
          go.set_name("Minion");
          AddMobParts(go);
        });
        // The kinds the shipped list brings, as plain mobs.
        for (const core::MobSpawnData& entry : core::MobsSpawnLists::Get().Find("World5Mobs")->mobs) {
          // Collects the kind's own prefab and the mobs of its waves; the set drops repeats within
          // one entry.
          std::set<std::string> names = {entry.mobPrefab};
          for (const core::MobsWave& wave : entry.wave->mobsWaves) {
            for (const mobs::MobPacks& group : wave.packsGroup) {
              for (const mobs::MobGroup& mob : group.pack) names.insert(mob.prefab);
            }
          }
          for (const std::string& name : names) {
            // Entries can share mobs, so a name that already has a template keeps it. The lambda
            // copies the name because it runs at spawn time, long after this set is gone.
            if (!templates.Find(name)) templates.Register(name, [name](engine::GameObject& go) {
              go.set_name(name);
              AddMobParts(go);
            });
          }
        }
      });
    }
    // Both heroes start outside the square of 10 that Walls builds, and the ray test moves them
    // in. Their x differs in sign, which lets the archmage test tell from a beam's end which hero
    // is aimed at.
    heroes_[0] = SpawnHero(0, Vector3(20, 0, 20));
    heroes_[1] = SpawnHero(1, Vector3(-20, 0, 20));
  }

  std::int32_t heroes(int client) const { return heroes_[client]; }

  // Client 0 creates the object as a scene object, and the id is handed back once client 1 has the
  // view too, so a test may look it up on either side straight away. The check is an EXPECT
  // because gtest's ASSERT cannot be used in a function that returns a value.
  std::int32_t Spawn(const char* kind, Vector3 at = Vector3(0), engine::Quaternion rotation = engine::Quaternion(1, 0, 0, 0)) {
    const std::int32_t id = In(0, [&] {
      return room.client(0).InstantiateSceneObject(kind, at, rotation)->GetComponent<realtime::NetworkView>()->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  }
  template <class T>
  T* On(int client, std::int32_t id) {
    // Gives null when the client has no view with this id, which the tests use to tell that a mob
    // is gone. The pointer is a plain one into that client's world, so look it up again after a
    // step that may destroy the object.
    return In(client, [&] {
      realtime::NetworkView* view = room.client(client).FindView(id);
      return view ? view->GetComponent<T>() : nullptr;
    });
  }
  template <class T>
  std::vector<T*> Live(int client) {
    // The search covers the world of the client that In has made current, and drops components
    // that are disabled or sit on inactive objects. That filter is what makes a hidden beam vanish
    // from Lines.
    return In(client, [] {
      std::vector<T*> found;
      for (T* c : engine::FindObjectsOfType<T>()) {
        if (c->isActiveAndEnabled()) found.push_back(c);
      }
      return found;
    });
  }
  // The lines this client draws now.
  std::vector<std::pair<Vector3, Vector3>> Lines(int client) {
    std::vector<std::pair<Vector3, Vector3>> lines;
    for (engine::LineRenderer* line : Live<engine::LineRenderer>(client)) {
      // Reading points 0 and 1 needs a line that has both, so lines with another point count are
      // passed over. In each pair the first is where the beam starts and the second where it ends.
      if (In(client, [&] { return line->positionCount(); }) == 2) {
        lines.emplace_back(In(client, [&] { return std::pair(line->GetPosition(0), line->GetPosition(1)); }));
      }
    }
    return lines;
  }
  // The walls are local objects without a network view, so each client gets its own set. A test
  // that needs them builds them before the cast, as the bats' places are taken from them.
  void Walls() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        const Vector3 sides[] = {{kRoom, 1, 0}, {-kRoom, 1, 0}, {0, 1, kRoom}, {0, 1, -kRoom}};
        for (const Vector3& at : sides) {
          engine::GameObject& wall = engine::GameObject::Create("Wall");
          wall.set_layer(engine::PhysicsLayers::Walls);
          wall.transform().set_position(at);
          // A wall off to the side on x is thin along x and 20 long along z, the others the
          // reverse. With 0.5 of thickness centred at 10, the inner face lies at 9.75.
          wall.AddComponent<engine::BoxCollider>().set_size(at.x != 0 ? Vector3(0.5f, 4, 2 * kRoom) : Vector3(2 * kRoom, 4, 0.5f));
        }
      });
    }
  }
  // Finds bats by their death ray component, whoever created them. The ids are sorted so that two
  // clients' lists can be compared as they are, whatever order the search gave.
  std::vector<std::int32_t> Bats(int client) {
    std::vector<std::int32_t> ids;
    for (mobskills::MobSkillDeathRay* ray : Live<mobskills::MobSkillDeathRay>(client)) {
      ids.push_back(In(client, [&] { return ray->GetComponent<realtime::NetworkView>()->viewID(); }));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // Counts the hits this client's own copy of a health takes.
  std::shared_ptr<int> CountHits(int client, player::Health* health) {
    auto hits = std::make_shared<int>(0);
    // The handler holds its own share of the counter and is never unsubscribed, so a hit that
    // comes after the test has let go of its copy still writes to living memory.
    In(client, [&] { health->onGetDamaged.Subscribe([hits](int, engine::GameObject*, const std::any*) { ++*hits; }); });
    return hits;
  }
  // The bot exists on client 0 alone and has no network view. The controller is created before
  // OnBotCreateEvent is published, so that it is there to hear of the bot, and the event goes out
  // last, when the hero is complete. Current and maximum health are both 5000, far above what the
  // ray test takes: 7 hits of 7 damage are 49. Each call also makes another BotsController, so
  // call it once a test.
  player::PlayerHealth* AddBot(Vector3 at) {
    return In(0, [&] {
      engine::GameObject::Create("BotsController").AddComponent<bots::BotsController>();
      engine::GameObject& hero = engine::GameObject::Create("BotHero");
      hero.set_layer(engine::PhysicsLayers::Player);
      hero.transform().set_position(at);
      hero.AddComponent<engine::CapsuleCollider>().set_center(Vector3(0, 1, 0));
      hero.AddComponent<player::PlayerParams>().maxHp.baseValue = 5000;
      hero.AddComponent<player::PlayerPerks>();
      auto& health = hero.AddComponent<player::PlayerHealth>();
      health.SetHealth(5000);
      core::GlobalEventManager::Get().GetEvent<bots::OnBotCreateEvent>().Publish(&hero.AddComponent<bots::Bot>());
      return &health;
    });
  }
  std::int32_t Actor(int client) {
    return In(client, [&] { return room.client(client).localPlayer()->actorNumber; });
  }
  void MakeMaster(int client) {
    const std::int32_t actor = Actor(client);
    // The request is made on client 0, so this serves to hand the role over from it. The wait is
    // for the chosen client's own word that it is master, because the skills called next run
    // there.
    In(0, [&] { room.client(0).SetMasterClient(actor); });
    ASSERT_TRUE(room.RunUntil([&] { return In(client, [&] { return room.client(client).isMasterClient(); }); }));
  }
  // The mobs the wizard called on a client, by view id.
  std::vector<std::int32_t> Summoned(int client) {
    std::vector<std::int32_t> ids;
    for (mobs::MobController* mob : Live<mobs::MobController>(client)) {
      In(client, [&] {
        const std::string& name = mob->gameObject().name();
        // Works by exclusion: a live mob counts as summoned unless it bears one of the names the
        // tests place themselves. A new placed kind has to be added here, or it would raise the
        // counts.
        if (name != "Wizard" && name != "Archmage" && name != "Bat" && name != "TreeWizard") {
          ids.push_back(mob->GetComponent<realtime::NetworkView>()->viewID());
        }
      });
    }
    return ids;
  }
  // Each client has its own clock, so subtract only times read from the same client.
  float Now(int client) {
    return In(client, [] { return engine::Time::time(); });
  }
  // The archmage's line on a client, while it shows.
  engine::LineRenderer* Beam(int client, std::int32_t archmage) {
    // Gives null both when the line is switched off and when the archmage is gone from this
    // client, so a wait for the beam to end passes in either case.
    return In(client, [&]() -> engine::LineRenderer* {
      auto* line = On<engine::LineRenderer>(client, archmage);
      return line && line->enabled() ? line : nullptr;
    });
  }

  std::int32_t heroes_[2] = {0, 0};
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 0.02f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Four directions in a square room: a bat 2 before each wall, facing the boss, its ray aimed 3 over
// the boss on both clients; only the master counts them.
TEST_F(SummonSkills, FourBatsStandBeforeTheWallsFacingTheBossWithTheirRays) {
  Walls();
  const std::int32_t wizard = Spawn("Wizard");
  In(0, [&] { On<mobskills::SandWizardBossBats>(0, wizard)->Cast(); });
  // The beams are awaited on both clients as well as the bats, since the loops below read lines
  // and positions from each side.
  ASSERT_TRUE(room.RunUntil([&] { return Bats(1).size() == 4u && Lines(1).size() == 4u && Lines(0).size() == 4u; }));
  EXPECT_EQ(Bats(0), Bats(1));
  // The wall's inner face is at 10 - 0.25 = 9.75, and the gap of 2 puts the bats at 7.75 from the
  // middle.
  const float edge = kRoom - 0.25f - mobskills::SandWizardBossBats::kWallGap;
  std::vector<Vector3> expected = {{0, 1.6f, edge}, {edge, 1.6f, 0}, {0, 1.6f, -edge}, {-edge, 1.6f, 0}};
  for (int i = 0; i < 2; ++i) {
    std::vector<Vector3> seen;
    for (std::int32_t bat : Bats(i)) {
      In(i, [&] {
        const engine::Transform& t = room.client(i).FindView(bat)->transform();
        seen.push_back(t.position());
        const Vector3 toBoss = glm::normalize(Vector3(-t.position().x, 0, -t.position().z));
        // The dot product of the bat's forward axis and the level direction to the boss at the
        // origin is 1 when the two agree. Height is left out, so the bat has to stand upright and
        // not tilt toward its aim point.
        EXPECT_NEAR(glm::dot(t.rotation() * Vector3(0, 0, 1), toBoss), 1.0f, 1e-3f) << i;
      });
    }
    for (const Vector3& spot : expected) {
      // Which bat takes which side is left open, so each expected spot is searched for among those
      // seen.
      EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](Vector3 p) { return glm::distance(p, spot) < 0.05f; }))
          << i << " " << spot.x << "," << spot.z;
    }
    for (const auto& [from, to] : Lines(i)) ExpectNear(to, Vector3(0, mobskills::SandWizardBossBats::kAimHeight, 0));
  }
  EXPECT_EQ(In(0, [&] { return On<mobskills::SandWizardBossBats>(0, wizard)->GetBatsCount(); }), 4);
  EXPECT_EQ(In(1, [&] { return On<mobskills::SandWizardBossBats>(1, wizard)->GetBatsCount(); }), 0);
}

// A ray of tickTime 0.5 hits a hero standing in it about twice a second, on the hero's own client,
// and the master's bot too; with every bat down the beams go and the count is 0.
TEST_F(SummonSkills, DeathRaysHitTwiceASecondHeroesAndBotsUntilTheBatsFall) {
  Walls();
  // The three targets stand on different lines from a bat to the boss: hero 0 on the +x side, hero
  // 1 on -z and the bot on -x. Each is thus in reach of one ray.
  MoveHero(0, heroes(0), Vector3(4, 0, 0));
  MoveHero(1, heroes(1), Vector3(0, 0, -5));
  player::PlayerHealth* bot = AddBot(Vector3(-4, 0, 0));
  const std::int32_t wizard = Spawn("Wizard");
  In(0, [&] { On<mobskills::SandWizardBossBats>(0, wizard)->Cast(); });
  ASSERT_TRUE(room.RunUntil([&] { return Lines(1).size() == 4u && Lines(0).size() == 4u; }));
  // Counting starts when the beams show on both clients, so earlier hits are not in the figures.
  // Each hero is counted on the client that owns it, the bot on client 0.
  const auto own0 = CountHits(0, On<player::PlayerHealth>(0, heroes(0)));
  const auto own1 = CountHits(1, On<player::PlayerHealth>(1, heroes(1)));
  const auto botHits = CountHits(0, bot);
  Wait(3.0);
  // 3 s at 0.5 s a tick makes 6 hits; one more or fewer is allowed for where the window falls
  // between two ticks.
  for (const auto& hits : {own0, own1, botHits}) {
    EXPECT_GE(*hits, 5);
    EXPECT_LE(*hits, 7);
  }
  for (std::int32_t bat : Bats(0)) In(0, [&] { On<player::MobHealth>(0, bat)->KillMob(Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] { return Lines(0).empty() && Lines(1).empty(); }));
  EXPECT_EQ(In(0, [&] { return On<mobskills::SandWizardBossBats>(0, wizard)->GetBatsCount(); }), 0);
  // A further second would hold about two ticks, enough for a ray that outlived its bat to show.
  const int after = *own0;
  Wait(1.0);
  EXPECT_EQ(*own0, after);
}

// The bats are followed on every client, so a new master counts the living ones and its kills
// bring the count to 0.
TEST_F(SummonSkills, ANewMasterCountsTheLivingBats) {
  Walls();
  const std::int32_t wizard = Spawn("Wizard");
  In(0, [&] { On<mobskills::SandWizardBossBats>(0, wizard)->Cast(); });
  ASSERT_TRUE(room.RunUntil([&] { return Bats(1).size() == 4u; }));
  const std::vector<std::int32_t> bats = Bats(0);
  In(0, [&] { On<player::MobHealth>(0, bats[0])->KillMob(Vector3(0)); });
  // Client 1 must have seen this death before it takes over, otherwise its first count could still
  // be 4. A missing health means the bat is already removed, which serves as well as dead.
  ASSERT_TRUE(room.RunUntil([&] {
    auto* health = On<player::MobHealth>(1, bats[0]);
    return !health || In(1, [&] { return health->isDead(); });
  }));
  MakeMaster(1);
  EXPECT_EQ(In(1, [&] { return On<mobskills::SandWizardBossBats>(1, wizard)->GetBatsCount(); }), 3);
  EXPECT_EQ(In(0, [&] { return On<mobskills::SandWizardBossBats>(0, wizard)->GetBatsCount(); }), 0);
  // The first bat is dead already, so the kills start at index 1, and they are made by client 1 as
  // the master.
  for (std::size_t k = 1; k < bats.size(); ++k) In(1, [&] { On<player::MobHealth>(1, bats[k])->KillMob(Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return On<mobskills::SandWizardBossBats>(1, wizard)->GetBatsCount(); }) == 0; }));
}

TEST_F(SummonSkills, TheBatsFallWithTheBoss) {
  Walls();
  const std::int32_t wizard = Spawn("Wizard");
  In(0, [&] { On<mobskills::SandWizardBossBats>(0, wizard)->Cast(); });
  ASSERT_TRUE(room.RunUntil([&] { return Bats(1).size() == 4u; }));
  // The ids are kept from before the boss dies, because Bats lists only live rays and could not
  // name the fallen ones afterwards.
  const std::vector<std::int32_t> bats = Bats(1);
  In(0, [&] { On<player::MobHealth>(0, wizard)->KillMob(Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] {
    return std::all_of(bats.begin(), bats.end(), [&](std::int32_t bat) {
      auto* health = On<player::MobHealth>(1, bat);
      return !health || In(1, [&] { return health->isDead(); });
    });
  }));
  ASSERT_TRUE(room.RunUntil([&] { return Lines(0).empty() && Lines(1).empty(); }));
}

// The wizard's tree runs its aim to the end, waits while any bat lives, then calls its packs.
TEST_F(SummonSkills, TheWizardsTreeAimsWaitsForItsBatsThenCallsItsPacks) {
  Walls();
  // Client 0 sets up the arena first, and client 1 follows when the room key for boss 1 has
  // reached it. The packs at the end of the tree need this arena; the aim and the bats do not use
  // it here.
  ASSERT_TRUE(Arena(0, 1, List(2)));
  ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
  ASSERT_TRUE(Arena(1, 1, List(2)));
  const std::int32_t wizard = Spawn("TreeWizard");
  const auto done = [&] {
    // A variable that holds no number reads as -1, which matches none of the steps 0 to 3.
    return In(0, [&] { return On<engine::bt::BehaviourTree>(0, wizard)->GetVariable("done")->AsNumber().value_or(-1); });
  };
  In(0, [&] {
    auto* tree = On<engine::bt::BehaviourTree>(0, wizard);
    // The tree has been waiting for this. It polls every 0.05 s, so the 1 s aim starts almost at
    // once: after 0.5 s done is still 0, and it turns 1 at about 1.05 s, well inside the further
    // second allowed below.
    tree->SetVariableValue("target", engine::Ref<engine::GameObject>(&room.client(0).FindView(heroes(1))->gameObject()));
  });
  Wait(0.5);
  EXPECT_EQ(done(), 0.0);
  ASSERT_TRUE(room.RunUntil([&] { return done() == 1.0; }, 1.0));
  ASSERT_TRUE(room.RunUntil([&] { return Bats(0).size() == 4u; }));
  // About ten polls of 0.1 s pass here with the bats alive, and the tree must still stand at its
  // gate.
  Wait(1.0);
  EXPECT_EQ(done(), 1.0);
  for (std::int32_t bat : Bats(0)) In(0, [&] { On<player::MobHealth>(0, bat)->KillMob(Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] { return done() == 3.0; }, 1.0));
  // Three of the pack and the random pack's first three.
  EXPECT_EQ(Summoned(0).size(), 6u);
}

// Named bats this client cannot take (too many, out of the 16-bit range, gone) are left out.
TEST_F(SummonSkills, BatCallsNamingUnknownOrTooManyBatsAreCut) {
  const std::int32_t wizard = Spawn("Wizard");
  const std::int32_t bat = Spawn("Bat", Vector3(5, 1.6f, 0));
  In(0, [&] {
    // 31999 and 31998 are within range but belong to no object here, and the real bat comes fifth
    // and sixth, past the cut. So the call has nothing to draw, although it names a living bat.
    On<realtime::NetworkView>(0, wizard)->RPC<&mobskills::SandWizardBossBats::CastBatRays>(
        realtime::RpcTarget::All, std::vector<std::int32_t>{40000, -3, 31999, 31998, bat, bat});
  });
  // The result looked for is that nothing happens, which gives RunUntil no event to stop on; a
  // fixed wait leaves time for a wrong beam to appear.
  Wait(0.5);
  // Only the first four of the call count, and among them no bat is known.
  EXPECT_TRUE(Lines(0).empty());
  EXPECT_TRUE(Lines(1).empty());
  EXPECT_EQ(In(0, [&] { return On<mobskills::SandWizardBossBats>(0, wizard)->GetBatsCount(); }), 0);
  In(0, [&] {
    On<realtime::NetworkView>(0, wizard)->RPC<&mobskills::SandWizardBossBats::CastBatRays>(
        realtime::RpcTarget::All, std::vector<std::int32_t>{bat, bat});
  });
  // Each naming draws a beam, hence two lines from one bat, while the count goes by distinct bats.
  ASSERT_TRUE(room.RunUntil([&] { return Lines(1).size() == 2u; }));
  // The same bat named twice is counted once.
  EXPECT_EQ(In(0, [&] { return On<mobskills::SandWizardBossBats>(0, wizard)->GetBatsCount(); }), 1);
}

// The aim follows its target and turns the boss to it on both clients; the master hears its end
// once, after aimTime.
TEST_F(SummonSkills, TheLaserAimFollowsItsTargetAndEndsOnceAfterItsTime) {
  // The wizard starts facing +z, so a hero at z = -6 is straight behind it and asks for the
  // longest turn, 180 degrees, which takes 0.25 s of the 0.5 s waited.
  MoveHero(1, heroes(1), Vector3(0, 0, -6));
  const std::int32_t wizard = Spawn("Wizard");
  int ends = 0;
  In(0, [&] {
    // The callback writes to a local by reference, so the aim has to be over before the test
    // returns; the waits below see to that.
    On<mobskills::MobSkillLaserAim>(0, wizard)->StartAim(&room.client(0).FindView(heroes(1))->gameObject(), [&ends] { ++ends; });
  });
  ASSERT_TRUE(room.RunUntil([&] { return Lines(0).size() == 1u && Lines(1).size() == 1u; }));
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    ExpectNear(Lines(i).front().first, Vector3(0, 2, 0));
    ExpectNear(Lines(i).front().second, Vector3(0, 2, -6));
    // Half a second at 720 degrees a second has long turned it round to the hero behind it.
    const Vector3 facing = In(i, [&] { return room.client(i).FindView(wizard)->transform().rotation() * Vector3(0, 0, 1); });
    EXPECT_NEAR(facing.z, -1.0f, 1e-3f) << i;
  }
  EXPECT_EQ(ends, 0);
  MoveHero(1, heroes(1), Vector3(3, 0, -6));
  Wait(0.1);
  // Only 0.1 s after the move the line must already end at the new place, 2 above the hero's feet,
  // so the tolerance is wider here.
  ExpectNear(Lines(0).front().second, Vector3(3, 2, -6), 0.05f);
  ASSERT_TRUE(room.RunUntil([&] { return ends == 1; }, 1.0));
  ASSERT_TRUE(room.RunUntil([&] { return Lines(0).empty() && Lines(1).empty(); }));
  // Keeps the room running after the end, so that a second call of the callback would be caught.
  Wait(0.5);
  EXPECT_EQ(ends, 1);
}

struct AimCase {
  const char* name;
  float aimTime;
  bool target;
};
// gtest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const AimCase& c, std::ostream* os) { *os << c.name; }

// The room fixture is not itself a parameterised one, so the parameter comes in through gtest's
// separate interface class.
class LaserAimEnds : public SummonSkills, public ::testing::WithParamInterface<AimCase> {};

// An aim of no time, or at no one, ends at once and leaves no line.
TEST_P(LaserAimEnds, AtOnce) {
  const AimCase& c = GetParam();
  const std::int32_t wizard = Spawn("Wizard");
  int ends = 0;
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      auto* aim = On<mobskills::MobSkillLaserAim>(i, wizard);
      // Takes a copy, changes the time alone and sets it back, so the beam's prefab and the other
      // values stay. Both clients are changed, because each has its own copy of the skill.
      mobs::MobSkillValues values = aim->values();
      values.aimTime = c.aimTime;
      aim->SetValues(values);
    });
  }
  In(0, [&] {
    On<mobskills::MobSkillLaserAim>(0, wizard)->StartAim(c.target ? &room.client(0).FindView(heroes(1))->gameObject() : nullptr, [&ends] { ++ends; });
  });
  // The limit of 0.2 s is far below the 1 s aim of the NoTarget case, so an aim that ran its time
  // at nobody would fail here.
  ASSERT_TRUE(room.RunUntil([&] { return ends == 1; }, 0.2));
  EXPECT_TRUE(Lines(0).empty());
  Wait(0.3);
  EXPECT_TRUE(Lines(1).empty());
  EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(SummonSkills, LaserAimEnds,
                         ::testing::Values(AimCase{"NoTime", 0, true}, AimCase{"NoTarget", 1, false}));

// A call naming a target beyond the 16-bit ids aims at no one.
TEST_F(SummonSkills, AnAimAtAnIdNoCallCanNameShowsNothing) {
  const std::int32_t wizard = Spawn("Wizard");
  In(0, [&] {
    // Adding 65536 leaves the low 16 bits as they were: an id of 2001 would become 67537, which
    // cut to 16 bits is 2001 again. A call that narrowed the id without checking it would
    // therefore aim at the hero, and a line would show.
    On<realtime::NetworkView>(0, wizard)->RPC<&mobskills::MobSkillLaserAim::CastLaserAim>(realtime::RpcTarget::All,
                                                                                       heroes(1) + 65536);
  });
  Wait(0.5);
  EXPECT_TRUE(Lines(0).empty());
  EXPECT_TRUE(Lines(1).empty());
}

// The aim, the bats' and the archmage's calls come from the master only.
TEST_F(SummonSkills, SummonAndBeamCallsFromAnotherClientAreRefused) {
  const std::int32_t wizard = Spawn("Wizard");
  const std::int32_t archmage = Spawn("Archmage", Vector3(0, 0, 8));
  const std::int32_t bat = Spawn("Bat", Vector3(5, 1.6f, 0));
  const std::int32_t sender = Actor(1);
  // The refusals are compared with the number before the calls, so earlier ones from this sender
  // do not matter; the three calls must add exactly 3. They go to Others, so client 1 does not run
  // them itself, and they name real targets, which leaves the sender as the ground for refusal.
  const std::int64_t refused = room.client(0).refusedCalls().from(sender);
  In(1, [&] {
    auto* view = room.client(1).FindView(wizard);
    view->RPC<&mobskills::MobSkillLaserAim::CastLaserAim>(realtime::RpcTarget::Others, heroes(0));
    view->RPC<&mobskills::SandWizardBossBats::CastBatRays>(realtime::RpcTarget::Others, std::vector<std::int32_t>{bat});
    room.client(1).FindView(archmage)->RPC<&mobskills::IdolArchmageBoss::RunRPC>(realtime::RpcTarget::Others, heroes(0));
  });
  Wait(0.5);
  EXPECT_EQ(room.client(0).refusedCalls().from(sender), refused + 3);
  EXPECT_TRUE(Lines(0).empty());
  EXPECT_EQ(In(0, [&] { return On<mobskills::SandWizardBossBats>(0, wizard)->GetBatsCount(); }), 0);
}

// The shipped wizard's aim and its bats' rays name line templates of the run scene.
TEST_F(SummonSkills, TheShippedBeamsAreLines) {
  In(0, [] {
    const mobs::MobTemplates& shipped = mobs::MobTemplates::Get();
    std::vector<std::string> beams;
    for (const char* mob : {"SandWizardBoss", "SandBatMob"}) {
      for (const mobs::MobSkillValues& skill : shipped.Find(mob).skills) {
        if (skill.skill == "LaserAim" || skill.skill == "DeathRay") beams.push_back(skill.prefab);
      }
    }
    // Between them the two mobs must carry exactly one aim and one ray. Without this check an
    // empty list would let the loop pass with nothing tested.
    ASSERT_EQ(beams.size(), 2u);
    for (const std::string& beam : beams) {
      const engine::TemplateRef templ = engine::TemplateRegistry::Get().Find(beam);
      ASSERT_NE(templ, nullptr) << beam;
      EXPECT_NE(templ->Instantiate().GetComponent<engine::LineRenderer>(), nullptr) << beam;
    }
  });
}

// Place 0 is the point itself, and place k after it lies at (k - 1) * 45 degrees on the ring,
// turning from +x toward -z. For k = 2 that is 2 * cos 45 = 1.414 on x and -1.414 on z; k = 9 has
// gone through 360 degrees and falls on place 1 again, so nine places are distinct.
TEST(SpawnMobPackPlaces, OnThePointThenOnARingOfTwoIn45DegreeSteps) {
  const Vector3 p(3, 0, -1);
  const struct {
    int k;
    Vector3 at;
  } cases[] = {{0, p}, {1, p + Vector3(2, 0, 0)}, {2, p + Vector3(1.414f, 0, -1.414f)}, {3, p + Vector3(0, 0, -2)},
               {9, p + Vector3(2, 0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    ExpectNear(mobskills::MobSkillSpawnMobPack::PlaceOf(p, c.k), c.at, 1e-3f);
  }
}

// Through the arena: three fight mobs at their places, seen on both clients; a client that is not
// the master calls none.
TEST_F(SummonSkills, APackComesThroughTheArenaOnTheMasterOnly) {
  ASSERT_TRUE(Arena(0, 1, List(2)));
  ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
  ASSERT_TRUE(Arena(1, 1, List(2)));
  const std::int32_t wizard = Spawn("Wizard");
  const Vector3 p(2, 0, 3);
  // Called on the client that is not master first, while no mobs are about, so that anything it
  // created would show as the first summoned mob.
  In(1, [&] { On<mobskills::MobSkillSpawnMobPack>(1, wizard)->Spawn(p); });
  Wait(0.3);
  EXPECT_TRUE(Summoned(0).empty());
  In(0, [&] { On<mobskills::MobSkillSpawnMobPack>(0, wizard)->Spawn(p); });
  ASSERT_TRUE(room.RunUntil([&] { return Summoned(1).size() == 3u; }));
  EXPECT_EQ(In(0, [&] { return ArenaOn(0, 1)->GetMobsCount(); }), 3);
  std::vector<Vector3> seen;
  for (std::int32_t mob : Summoned(1)) seen.push_back(In(1, [&] { return room.client(1).FindView(mob)->transform().position(); }));
  // For the point (2, 0, 3) the places are (2, 0, 3), (4, 0, 3) and about (3.414, 0, 1.586). The
  // mobs may come in any order.
  for (int k = 0; k < 3; ++k) {
    const Vector3 spot = mobskills::MobSkillSpawnMobPack::PlaceOf(p, k);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](Vector3 s) { return glm::distance(s, spot) < 0.05f; })) << k;
  }
}

// The kind's mobs at once; 1 s later the first group's one mob once, then the second group's two
// mobs in two rounds, 0.25 s apart with a 1 s pause after each round.
TEST(RandomPackTimeline, FollowsTheWavesGroupsAndRounds) {
  core::MobSpawnData entry;
  entry.mobPrefab = "E";
  core::MobsWave wave;
  mobs::MobPacks first;
  first.pack.resize(1);
  first.pack[0].prefab = "A";
  // A count that must not show in the plan: A is expected once, not seven times.
  first.pack[0].count = 7;
  mobs::MobPacks empty;
  mobs::MobPacks second;
  second.pack.resize(2);
  second.pack[0].prefab = "B";
  second.pack[1].prefab = "C";
  wave.packsGroup = {first, empty, second};
  const auto plan = mobskills::BossSpawnRandomPack::Plan(entry, &wave, 3);
  // After the first second, each mob is followed by 0.25 s and each round by 1 s more. A at 1
  // gives 1 + 0.25 + 1 = 2.25 for B, then C at 2.5; 2.5 + 0.25 + 1 = 3.75 starts the second round.
  // Its C at 4.0 leads by the same sum to the end at 5.25. The empty group between them adds no
  // time.
  const std::vector<std::pair<float, std::string>> expected = {{0, "E"},    {0, "E"},   {0, "E"},    {1, "A"},
                                                               {2.25f, "B"}, {2.5f, "C"}, {3.75f, "B"}, {4.0f, "C"}};
  ASSERT_EQ(plan.spawns.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_FLOAT_EQ(plan.spawns[k].at, expected[k].first) << k;
    EXPECT_EQ(plan.spawns[k].templateName, expected[k].second) << k;
  }
  EXPECT_FLOAT_EQ(plan.end, 5.25f);
}

// Calls from the shipped list: the first three mobs of one kind at once round the arena's middle,
// at level 8, then 10 and 12, and 12 after that.
TEST_F(SummonSkills, RandomPacksRiseALevelEachCallUpToTheCap) {
  ASSERT_TRUE(Arena(0, 1, List(2)));
  ASSERT_TRUE(room.RunUntil([&] { return RoomKey(1, mobskills::BossSpawner::levelBossNumberKey + std::string("1")); }));
  ASSERT_TRUE(Arena(1, 1, List(2)));
  const std::int32_t wizard = Spawn("Wizard");
  auto* pack = On<mobskills::BossSpawnRandomPack>(0, wizard);
  const Vector3 centre = In(0, [&] { return ArenaOn(0, 1)->GetCenterPointPosition(); });
  In(1, [&] { On<mobskills::BossSpawnRandomPack>(1, wizard)->StartSpawn(); });
  Wait(0.3);
  EXPECT_TRUE(Summoned(0).empty());
  const int levels[] = {8, 10, 12, 12};
  std::set<std::int32_t> before;
  for (int call = 0; call < 4; ++call) {
    SCOPED_TRACE(call);
    EXPECT_EQ(In(0, [&] { return pack->curMobsLevel(); }), levels[call]);
    In(0, [&] { pack->StartSpawn(); });
    // Read straight after StartSpawn with no pumping between, so the three mobs must come within
    // the call itself and the later waves are not yet in the list.
    std::vector<std::int32_t> fresh;
    for (std::int32_t mob : Summoned(0)) {
      if (!before.contains(mob)) fresh.push_back(mob);
    }
    ASSERT_EQ(fresh.size(), 3u);
    std::set<std::string> kinds;
    for (std::int32_t mob : fresh) {
      In(0, [&] {
        realtime::NetworkView* view = room.client(0).FindView(mob);
        kinds.insert(view->gameObject().name());
        EXPECT_EQ(view->GetComponent<mobs::MobController>()->currlevel(), levels[call]);
        const Vector3 at = view->transform().position();
        EXPECT_LE(std::abs(at.x - centre.x), 4.0f);
        EXPECT_LE(std::abs(at.z - centre.z), 4.0f);
      });
    }
    EXPECT_EQ(kinds.size(), 1u);
    // Where the level is due to change, the change itself is awaited. At the cap, and after the
    // last call, there is none to watch for, so the full 8 s pass. Testing call < 3 first also
    // keeps the index inside the four levels.
    if (call < 3 && levels[call + 1] != levels[call]) {
      ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return pack->curMobsLevel(); }) != levels[call]; }, 8.0));
    } else {
      Wait(8.0);
    }
    // Takes in the mobs the waves brought during the wait too, so that the next round's fresh list
    // holds nothing but its own first three.
    for (std::int32_t mob : Summoned(0)) before.insert(mob);
  }
}

// The first aim 2 s after the boss comes; 10 s of aim, one shot at the target, a 1 s fade, then at
// least 5 s before the next aim.
TEST_F(SummonSkills, TheArchmageAimsShootsFadesThenRests) {
  // Either hero may be picked as the target, so both are counted and the checks use the sum.
  const auto hits0 = CountHits(0, On<player::PlayerHealth>(0, heroes(0)));
  const auto hits1 = CountHits(1, On<player::PlayerHealth>(1, heroes(1)));
  const std::int32_t archmage = Spawn("Archmage", Vector3(0, 0, 8));
  const float created = Now(0);
  auto* boss = On<mobskills::IdolArchmageBoss>(0, archmage);
  ASSERT_TRUE(room.RunUntil([&] { return Beam(1, archmage) != nullptr; }, 3.0));
  EXPECT_NEAR(Now(0) - created, mobskills::IdolArchmageBoss::kFirstDelay, 0.2f);
  const float aimed = Now(0);
  In(1, [&] {
    EXPECT_FLOAT_EQ(Beam(1, archmage)->startWidth(), mobskills::IdolArchmageBoss::kAimWidth);
    ExpectNear(Beam(1, archmage)->GetPosition(0), Vector3(0, 3, 8));
  });
  // Stops half a second short of the 10 s aim, when no shot may have landed yet; the next wait
  // then gives the shot 1 s to come.
  Wait(9.5);
  EXPECT_EQ(*hits0 + *hits1, 0);
  ASSERT_TRUE(room.RunUntil([&] { return *hits0 + *hits1 == 1; }, 1.0));
  EXPECT_NEAR(Now(0) - aimed, 10.0f, 0.2f);
  ASSERT_TRUE(room.RunUntil([&] { return !In(0, [&] { return boss->isAiming(); }); }, 2.0));
  // Measured from the start of the aim: 10 s of aiming and 1 s of fading. The rest is then timed
  // from here.
  EXPECT_NEAR(Now(0) - aimed, 11.0f, 0.2f);
  const float faded = Now(0);
  EXPECT_EQ(Beam(0, archmage), nullptr);
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return boss->isAiming(); }); }, 7.0));
  EXPECT_GE(Now(0) - faded, 5.0f);
  EXPECT_EQ(*hits0 + *hits1, 1);
}

// Dying mid-aim hides the line at once and fires nothing; a target that leaves ends the aim as a
// fade would, and a later one goes to a hero still there.
TEST_F(SummonSkills, TheArchmageStopsAtItsDeathAndDropsATargetThatLeft) {
  const std::int32_t archmage = Spawn("Archmage", Vector3(0, 0, 8));
  // Held as a Ref and not as a plain pointer because the boss is killed below, and the last check
  // has to ask whether it still exists.
  const engine::Ref<mobskills::IdolArchmageBoss> boss = On<mobskills::IdolArchmageBoss>(0, archmage);
  ASSERT_TRUE(room.RunUntil([&] { return Beam(0, archmage) && Beam(1, archmage); }, 3.0));
  const Vector3 end = In(0, [&] { return Beam(0, archmage)->GetPosition(1); });
  // The beam ends 2 above its target, so an end at (20, 2, 20) means hero 0, and otherwise it is
  // hero 1. The hero is then destroyed by the client that owns it.
  const int aimedAt = glm::distance(end, Vector3(20, 2, 20)) < 0.1f ? 0 : 1;
  In(aimedAt, [&] { room.client(aimedAt).Destroy(*room.client(aimedAt).FindView(heroes(aimedAt))); });
  ASSERT_TRUE(room.RunUntil([&] { return !Beam(0, archmage) && !Beam(1, archmage); }, 1.0));
  EXPECT_FALSE(In(0, [&] { return boss.get()->isAiming(); }));
  const int other = 1 - aimedAt;
  const auto hits = CountHits(other, On<player::PlayerHealth>(other, heroes(other)));
  // The next aim has to come within 7 s and end at the hero that stayed, as the line below checks
  // on client 0.
  ASSERT_TRUE(room.RunUntil([&] { return Beam(0, archmage) && Beam(1, archmage); }, 7.0));
  ExpectNear(In(0, [&] { return Beam(0, archmage)->GetPosition(1); }), other == 0 ? Vector3(20, 2, 20) : Vector3(-20, 2, 20));
  In(0, [&] { On<player::MobHealth>(0, archmage)->KillMob(Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] { return !Beam(0, archmage) && !Beam(1, archmage); }, 1.0));
  EXPECT_FALSE(In(0, [&] { return boss.get() && boss.get()->isRun(); }));
  // Longer than a whole 10 s aim, so a shot still pending from before the death would have landed
  // by now.
  Wait(11.0);
  EXPECT_EQ(*hits, 0);
}

}  // namespace
}  // namespace mobskills_tests
