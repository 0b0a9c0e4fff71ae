/*
 * Spawns bosses in a room of two networked clients and counts the sounds that each client's audio
 * starts, along with the visible state of their entrances and effects. The shared setup gives both
 * clients the same boss templates and a recording audio backend. A test then drives its boss
 * through hits, direct calls, network messages or a behaviour tree, runs simulated time so
 * messages can cross, and compares the clients. Several tests send a message from the client that
 * is not master and expect it to be ignored. One test needs no room and checks the shipped mob
 * templates against the sound catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioItem.h"
#include "engine/Json.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PlayingSound.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskStatus.h"
#include "engine/bt/TreeAsset.h"
#include "engine/render/MeshShape.h"
#include "engine/camera/Camera.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/MobTasks.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobTemplates.h"
#include "src/mobs/MobVoice.h"
#include "src/mobs/PoolBridge.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/rooms/Difficult.h"
#include "src/mobskills/appear/HasturAppearController.h"
#include "src/mobskills/voice/BossVoice.h"
#include "src/mobskills/voice/BossVoices.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/settings/UiSounds.h"
#include "tests/mobs/MobsNet.h"

namespace {

// These names are repeated in the templates and in the calls of Heard, and must match there letter
// for letter, since counting compares whole strings.
const char* const kLines[] = {"aoszruAppear", "aoszruMiddleHp", "aoszruLowHp", "aoszruDeath", "aoszruFireSpells",
                              "ananshiFear", "ananshiDeath"};

// The boss says its fire line once, on the master's tree, at its start.
const char* kFireSpellsTree = R"({
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, {"task": "AoszruFireSpellsVoice"}]}})";

// The lambda keeps the parsed document alive in a local while the reader works on it. The static
// result is shared by both clients and by every test that uses this fixture.
const engine::bt::TreeAsset& FireSpellsTree() {
  static const engine::bt::TreeAsset asset = [] {
    const engine::Json document = engine::Json::parse(kFireSpellsTree);
    return engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>();
  }();
  return asset;
}

// Gives a boss the parts all the templates here share. Health starts from a maximum of 100, so the
// damage figures in the tests read as percentages: a hit of 60 leaves 40.
void AddBossBody(engine::GameObject& go) {
  go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
  go.AddComponent<player::PlayerPerks>();
  go.AddComponent<mobs::MobController>().SetIsNavMeshEnable(false);
  go.AddComponent<player::MobHealth>().SetBoss(true);
}

// Two clients in a run with voiced bosses; every client records the lines its audio starts.
class BossVoices : public testing_support::MobsNet {
 protected:
  void SetUp() override {
    mobai::MobTasks::Register();
    // Gathers the clients first, because every In call below runs on one of them.
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&, i] {
        engine::AudioManager& audio = engine::AudioManager::Get();
        // A clip of length 5 outlasts the waits in the tests, so a line started at spawn is still
        // the current voice when they look at it.
        for (const char* item : kLines) audio.AddItem({.name = item, .clipLength = 5});
        auto backend = std::make_unique<engine::NullAudioBackend>();
        // The raw pointer is taken before the move, since the audio manager owns the backend
        // afterwards. It stays usable for as long as that backend remains set.
        recorded[i] = backend.get();
        audio.SetBackend(std::move(backend));
        engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
        templates.Register("Aoszru", [](engine::GameObject& go) {
          AddBossBody(go);
          auto& voice = go.AddComponent<mobskills::AoszruVoice>();
          voice.SetLines({.appearVoice = "aoszruAppear", .middleHpVoice = "aoszruMiddleHp", .lowHpVoice = "aoszruLowHp",
                          .deathVoice = "aoszruDeath"});
          voice.SetSkillLines({.fireSpellsVoice = "aoszruFireSpells", .tornadoVoice = ""});
          // This tree says the fire line soon after each spawn, so any test that spawns this boss
          // also has that line playing without asking for it.
          go.AddComponent<engine::bt::BehaviourTree>().SetAsset(FireSpellsTree());
        });
        // Has no tree, so it stays silent until a test starts its fear line by hand.
        templates.Register("Ananshi", [](engine::GameObject& go) {
          AddBossBody(go);
          go.AddComponent<mobskills::AnanshiVoice>().SetSkillLines({.spawnEggsVoice = "", .fearVoice = "ananshiFear"});
        });
        // Has no voice. Its two children are looked up by these names in the test of the entrance.
        templates.Register("Hastur", [](engine::GameObject& go) {
          AddBossBody(go);
          engine::GameObject& model = engine::GameObject::Create("Model", &go.transform());
          engine::GameObject& fx = engine::GameObject::Create("AppearFx", &go.transform());
          go.AddComponent<mobskills::HasturAppearController>().Set(model, &fx);
        });
        // Lines are expected to hang from the main camera, so each client needs one of its own.
        engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>().gameObject().set_tag("MainCamera");
        engine::GameObject::Create("PoolBridge").AddComponent<mobs::PoolBridge>();
        engine::GameObject::Create("Difficult").AddComponent<net::Difficult>().set_difficultMap({core::DifficultData{1, 1, 1, 1, 1}});
        engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
      });
    }
  }

  // Counts every start of the item since the backend was set. Nothing resets the record, so a test
  // that spawns more than one boss has to subtract an earlier count.
  long Heard(int i, const std::string& item) {
    return f.In(i, [&] {
      const std::vector<std::string> started = recorded[i]->started();
      return static_cast<long>(std::count(started.begin(), started.end(), item));
    });
  }
  // A hit every client applies to its copy of the boss, as heroes' hits are.
  void Hit(std::int32_t boss, int damage) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] { On<player::MobHealth>(i, boss)->Damage(damage, -1, nullptr, engine::Vector3(0), false, true, nullptr); });
    }
    f.world.RunFor(0.2);
  }
  // Client 0 must be master when this is called, as it makes the request. The wait is on client
  // 1's own view, because that is what decides how it treats the next hit.
  void HandMasterToClient1() {
    const std::int32_t actor = f.In(0, [] { return realtime::RealtimeClient::Get().players()[1].actorNumber; });
    f.In(0, [&] { realtime::RealtimeClient::Get().SetMasterClient(actor); });
    ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [] { return realtime::RealtimeClient::Get().isMasterClient(); }); }));
    f.world.RunFor(0.2);
  }

  // Not owned; set in SetUp for each client.
  engine::NullAudioBackend* recorded[2] = {nullptr, nullptr};
};

// Follows one boss per case from full health to death and compares how often each client heard the
// middle, low and death lines. The rule shown is that a fall to 40 says the middle line, a further
// fall to 30 says nothing new, and a fall straight to 5 says the low line without the middle one.
// A change of master must neither repeat a line nor lose one.
TEST_F(BossVoices, EachHealthLineIsSaidOnceOnEveryClientAlsoWhenANewMasterTakesTheBossOver) {
  struct Case {
    const char* name;
    std::vector<int> hits;       // damage of each hit, in order, from 100 health
    int masterChangeAfter;       // how many hits the first master deals; -1: no change
    long middle, low;
  };
  // In the last case 60 leaves 40 and the middle line is heard; the master changes; 10 leaves 30
  // in silence; 25 leaves 5 and the low line is heard. That gives one of each.
  const Case cases[] = {
      {"100 to 40, then 30", {60, 10}, -1, 1, 0},
      {"100 to 5", {95}, -1, 0, 1},
      {"new master before 100 to 40", {60, 10}, 0, 1, 0},
      {"new master before 100 to 5", {95}, 0, 0, 1},
      // The middle line was said by the first master: the new one says only the low line.
      {"new master between 40 and 5", {60, 10, 25}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have left client 1 as master. Mastership goes back to client 0 so that
    // each case starts alike and HandMasterToClient1 has something to hand over.
    if (f.In(1, [] { return realtime::RealtimeClient::Get().isMasterClient(); })) {
      const std::int32_t actor = f.In(1, [] { return realtime::RealtimeClient::Get().players()[0].actorNumber; });
      f.In(1, [&] { realtime::RealtimeClient::Get().SetMasterClient(actor); });
      ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [] { return realtime::RealtimeClient::Get().isMasterClient(); }); }));
    }
    // The cases share one record of started sounds, so the counts are taken before the spawn and
    // only the differences are compared.
    long before[2][3];
    const char* const lines[3] = {"aoszruMiddleHp", "aoszruLowHp", "aoszruDeath"};
    for (int i = 0; i < 2; ++i) {
      for (int l = 0; l < 3; ++l) before[i][l] = Heard(i, lines[l]);
    }
    const std::int32_t boss = Spawn("Aoszru");
    f.world.RunFor(0.2);
    for (std::size_t n = 0; n < c.hits.size(); ++n) {
      // The index equals the number of hits already dealt: 0 changes the master before the first
      // hit, 1 between the first and second. The cast to int keeps -1 from ever matching.
      if (static_cast<int>(n) == c.masterChangeAfter) HandMasterToClient1();
      Hit(boss, c.hits[n]);
    }
    // Its death line comes once, from whichever client is master now.
    const int master = f.In(1, [] { return realtime::RealtimeClient::Get().isMasterClient(); }) ? 1 : 0;
    // The kill is made on the master's copy alone, yet both clients must hear the death line.
    f.In(master, [&] { On<player::MobHealth>(master, boss)->KillMob(engine::Vector3(0)); });
    f.world.RunFor(0.3);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Heard(i, lines[0]) - before[i][0], c.middle) << i;
      EXPECT_EQ(Heard(i, lines[1]) - before[i][1], c.low) << i;
      EXPECT_EQ(Heard(i, lines[2]) - before[i][2], 1) << i;
    }
  }
}

// Covers both ways a line can arrive. The master's tree starts the fire line, which each client
// hears once and attaches to its own camera; a message from client 1, which is not master, must
// start nothing.
TEST_F(BossVoices, AnotherClientsLineIsRefusedAndASkillLineFromTheTreeIsHeardOnceEverywhereAtTheCamera) {
  const std::int32_t boss = Spawn("Aoszru");
  f.world.RunFor(0.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "aoszruFireSpells"), 1) << i;
    f.In(i, [&] {
      engine::PlayingSound* line = On<mobskills::AoszruVoice>(i, boss)->curVoice();
      // Ends the lambda before the null pointer could be used in the next check.
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->transform().parent(), &engine::Camera::main()->transform());
    });
  }
  // Others leaves out the sender, so in a room of two the message reaches client 0 alone, and that
  // is the one count checked.
  f.In(1, [&] {
    Mob(1, boss)->GetComponent<realtime::NetworkView>()->RPC<&mobskills::BossVoice::StartSound>(realtime::RpcTarget::Others,
                                                                                                std::string("aoszruDeath"));
  });
  f.world.RunFor(0.3);
  EXPECT_EQ(Heard(0, "aoszruDeath"), 0);
}

// The entrance is started on the master's copy alone; hearing the line once on client 1 as well
// shows that it was passed on, and passed on once.
TEST_F(BossVoices, TheAppearLinePlaysOnEveryClientWhenTheEntranceEnds) {
  const std::int32_t boss = Spawn("Aoszru");
  f.In(0, [&] { Mob(0, boss)->BossAppear(0.0f); });
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "aoszruAppear"), 1) << i;
}

// An empty name means different things to the two voices: Aoszru's current line plays on
// untouched, while Ananshi's is cut off. Both bosses must be speaking before the empty name is
// sent, or neither result would show anything.
TEST_F(BossVoices, AnEmptyLineChangesNothingForABossVoiceButStopsAnanshisLine) {
  const std::int32_t aoszru = Spawn("Aoszru");
  const std::int32_t ananshi = Spawn("Ananshi");
  f.In(0, [&] { On<mobskills::AnanshiVoice>(0, ananshi)->StartFearVoice(); });
  f.world.RunFor(0.3);
  // Sends the empty name from the master to all clients, so both voices get it in the same way and
  // the difference lies in how they handle it.
  const auto send = [&](std::int32_t boss) {
    f.In(0, [&] {
      Mob(0, boss)->GetComponent<realtime::NetworkView>()->RPC<&mobskills::BossVoice::StartSound>(realtime::RpcTarget::All,
                                                                                                  std::string());
    });
    f.world.RunFor(0.3);
  };
  // Aoszru's line comes from its tree and Ananshi's from the call above; both must have reached
  // both clients by now.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      ASSERT_NE(On<mobskills::AoszruVoice>(i, aoszru)->curVoice(), nullptr);
      ASSERT_NE(On<mobskills::AnanshiVoice>(i, ananshi)->curVoice(), nullptr);
    });
  }
  // Held as Ref because a stopped sound may be gone by the time of the checks, which test the
  // reference before using it. Client 1 is watched since it receives the empty name over the
  // network.
  const engine::Ref<engine::PlayingSound> fireLine = f.In(1, [&] { return engine::Ref<engine::PlayingSound>(On<mobskills::AoszruVoice>(1, aoszru)->curVoice()); });
  const engine::Ref<engine::PlayingSound> fearLine = f.In(1, [&] { return engine::Ref<engine::PlayingSound>(On<mobskills::AnanshiVoice>(1, ananshi)->curVoice()); });
  send(aoszru);
  send(ananshi);
  f.In(1, [&] {
    // The same object still playing rules out a stop followed by a restart.
    EXPECT_EQ(On<mobskills::AoszruVoice>(1, aoszru)->curVoice(), fireLine.get());
    ASSERT_TRUE(fireLine);
    EXPECT_TRUE(fireLine->isPlaying());
    EXPECT_TRUE(!fearLine || !fearLine->isPlaying()) << "Ananshi's line stops for the empty name";
  });
}

// The entrance leaves the model bent and the effect visible on both clients. An end sent by client
// 1 changes nothing on the master; the master's own Appear() straightens the model and hides the
// effect everywhere.
TEST_F(BossVoices, TheTentacleBossRisesBentAndOnlyTheMastersEndStraightensIt) {
  const std::int32_t boss = Spawn("Hastur");
  f.In(0, [&] { Mob(0, boss)->BossAppear(0.0f); });
  f.world.RunFor(0.3);
  const auto bent = [&](int i) {
    return f.In(i, [&] {
      // Yields false when there is no Model child, so the first round of checks, which expects
      // true, also proves that the model exists.
      engine::GameObject* model = Mob(i, boss)->transform().Find("Model") ? &Mob(i, boss)->transform().Find("Model")->gameObject() : nullptr;
      return model && engine::Quat::Angle(model->transform().localRotation(), engine::Quaternion(1, 0, 0, 0)) > 1.0f;
    });
  };
  const auto fxShown = [&](int i) {
    return f.In(i, [&] { return Mob(i, boss)->transform().Find("AppearFx")->gameObject().activeSelf(); });
  };
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(bent(i)) << i;
    EXPECT_TRUE(fxShown(i)) << i;
  }
  // The sender is left out by Others, so the refusal is checked on client 0.
  f.In(1, [&] {
    Mob(1, boss)->GetComponent<realtime::NetworkView>()->RPC<&mobskills::HasturAppearController::EndAppearRPC>(realtime::RpcTarget::Others);
  });
  f.world.RunFor(0.3);
  EXPECT_TRUE(bent(0)) << "a client that is not master ends nothing";
  f.In(0, [&] { On<mobskills::HasturAppearController>(0, boss)->Appear(); });
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(bent(i)) << i;
    EXPECT_FALSE(fxShown(i)) << i;
  }
}

}  // namespace

namespace {

// Loads the real data files in a context of its own and looks for each named line in the
// catalogue. It reports the mob and the line, so a misspelt name can be found from the failure
// text.
TEST(ShippedBossVoices, EveryLineTheBossTemplatesNameIsInTheSoundCatalogue) {
  engine::Context context;
  engine::ContextScope scope(context);
  const settings::UiSounds& catalogue = engine::DataAssets::Load<settings::UiSounds>("audio/UiSounds.json");
  const auto known = [&](const std::string& name) {
    return std::any_of(catalogue.items.begin(), catalogue.items.end(), [&](const engine::AudioItem& item) { return item.name == name; });
  };
  int voiced = 0;
  for (const mobs::MobTemplate& mob : mobs::MobTemplates::Get().templates) {
    const mobs::MobVoice& v = mob.voice;
    // An empty kind marks a mob without a voice, and its lines are not examined.
    if (v.kind.empty()) continue;
    ++voiced;
    // The list is written out by hand, so a line field added to MobVoice is checked only once it
    // is added here too. An empty line passes, as that boss has nothing to say there.
    for (const std::string* line : {&v.appearVoice, &v.middleHpVoice, &v.lowHpVoice, &v.deathVoice, &v.fireSpellsVoice, &v.tornadoVoice,
                                    &v.tentaclesVoice, &v.voidZonesVoice, &v.blackHoleVoice, &v.spawnEggsVoice, &v.fearVoice,
                                    &v.fireFloorVoice, &v.lazerCastVoice}) {
      EXPECT_TRUE(line->empty() || known(*line)) << mob.mob << ": " << *line;
    }
  }
  // Without this floor the test would pass when no template had a voice at all.
  EXPECT_GE(voiced, 3) << "Aoszru, Ananshi and Hastur speak";
}

// The master's tree asks for the entrance, then runs again and again.
const char* kEntranceTree = R"({
  "restartWhenComplete": true,
  "root": {"task": "Sequence", "children": [{"task": "IsMaster"}, {"task": "BossAppear"}, {"task": "Wait", "waitTime": 0.5}]}})";
// The master's tree asks for the entrance once told to.
const char* kLateEntranceTree = R"({
  "restartWhenComplete": false,
  "root": {"task": "Sequence", "children": [{"task": "WaitForEvent", "eventName": "Enter"}, {"task": "IsMaster"},
                                            {"task": "BossAppear"}]}})";
// Only holds the explosion effect its boss shows.
const char* kExplosionFxTree = R"({
  "variables": [{"name": "castExplosionsFx", "type": "Object"}],
  "restartWhenComplete": false,
  "root": {"task": "Wait", "waitTime": 0.0}})";

// Parses each text once and hands out the same asset afterwards. The key is the pointer, not the
// characters, which works because callers pass the constants above. Assets sit behind unique_ptr
// so that references already handed out survive when the vector grows and moves its entries.
const engine::bt::TreeAsset& EntranceTreeAsset(const char* text) {
  static std::vector<std::pair<const char*, std::unique_ptr<engine::bt::TreeAsset>>> parsed;
  for (const auto& [key, asset] : parsed) {
    if (key == text) return *asset;
  }
  const engine::Json document = engine::Json::parse(text);
  parsed.emplace_back(text, std::make_unique<engine::bt::TreeAsset>(engine::DataReader(document, "test.json").As<engine::bt::TreeAsset>()));
  return *parsed.back().second;
}

// The voiced bosses' room, with bosses that enter by their own tree or hold an explosion effect.
class BossEntrances : public BossVoices {
 protected:
  void SetUp() override {
    // Must come first: it gathers the clients and installs the audio backend and the shared bosses
    // that the rest builds on.
    BossVoices::SetUp();
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        engine::AudioManager& audio = engine::AudioManager::Get();
        for (const char* item : {"bossAppearSound", "bossFlySound"}) audio.AddItem({.name = item, .clipLength = 2});
        engine::TemplateRegistry& templates = engine::TemplateRegistry::Get();
        templates.Register("EnteringBoss", [](engine::GameObject& go) {
          AddBossBody(go);
          // Its body leans until the entrance stands it upright.
          engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
          // A lean of 30 degrees makes the straightening measurable; an upright body would pass
          // the later check without any entrance.
          body.transform().set_localRotation(engine::Quat::Euler(0.0f, 0.0f, 30.0f));
          go.GetComponent<mobs::MobController>()->SetMobModel(&body.AddComponent<engine::MeshShape>());
          go.AddComponent<engine::bt::BehaviourTree>().SetAsset(EntranceTreeAsset(kEntranceTree));
        });
        // Its tree halts at WaitForEvent, which lets a test choose the moment at which the
        // entrance task is reached.
        templates.Register("LateEnteringBoss", [](engine::GameObject& go) {
          AddBossBody(go);
          go.AddComponent<engine::bt::BehaviourTree>().SetAsset(EntranceTreeAsset(kLateEntranceTree));
        });
        templates.Register("ExplodingBoss", [](engine::GameObject& go) {
          AddBossBody(go);
          engine::GameObject& fx = engine::GameObject::Create("ExplosionsFx", &go.transform());
          // Hidden at the start, so being shown later can be put down to the master's call.
          fx.SetActive(false);
          auto& tree = go.AddComponent<engine::bt::BehaviourTree>();
          tree.SetAsset(EntranceTreeAsset(kExplosionFxTree));
          // The name must match the variable declared in kExplosionFxTree. The value is set per
          // boss, since the asset itself is shared.
          tree.SetVariableValue("castExplosionsFx", engine::Ref<engine::GameObject>(&fx));
        });
      });
    }
  }
};

// The tree restarts after a wait of 0.5, so 3 seconds hold several rounds. A single appear sound
// on each client shows that the later rounds pass through the task without starting the entrance
// again, and the upright body shows that it really ended on both.
TEST_F(BossEntrances, TheEntranceTaskPlaysItOnceOnEveryClientAndItsLaterRunsPassAtOnce) {
  const std::int32_t boss = Spawn("EnteringBoss");
  // Several rounds of the tree: only the first asks for the entrance.
  f.world.RunFor(3.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Heard(i, "bossAppearSound"), 1) << i;
    EXPECT_EQ(Heard(i, "bossFlySound"), 0) << i;
    f.In(i, [&] {
      EXPECT_EQ(Mob(i, boss)->entrance(), mobs::MobController::Entrance::ended) << i;
      const engine::Transform* body = Mob(i, boss)->transform().Find("Body");
      ASSERT_NE(body, nullptr);
      EXPECT_LT(engine::Quat::Angle(body->localRotation(), engine::Quaternion(1, 0, 0, 0)), 0.01f) << i;
    });
  }
}

TEST_F(BossEntrances, AnEntranceTheRoomBeganIsAwaitedByTheTaskAndNotPlayedAgain) {
  const std::int32_t boss = Spawn("LateEnteringBoss");
  // Gives the tree time to reach WaitForEvent before the event is sent.
  f.world.RunFor(1.0);
  const auto status = [&] { return f.In(0, [&] { return Mob(0, boss)->GetComponent<engine::bt::BehaviourTree>()->lastStatus(); }); };
  // As the boss room does: the entrance, and in the same frame the tree reaches the task.
  f.In(0, [&] {
    // The entrance has to begin before the event, so that the task finds it already under way and
    // waits for it to finish.
    Mob(0, boss)->BossAppear(0.0f);
    Mob(0, boss)->GetComponent<engine::bt::BehaviourTree>()->SendEvent("Enter");
  });
  f.world.RunFor(1.0);
  EXPECT_EQ(status(), engine::bt::TaskStatus::Success) << "done with the room's entrance";
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "bossAppearSound"), 1) << i;
}

// The name passed in decides, not the boss that plays it: the same Ananshi body is used on both
// clients. The calls stay local, as one appear sound each shows; a broadcast would give two.
TEST_F(BossEntrances, OnlyTheIceGolemsEntranceSoundIsFollowedByItsFlight) {
  const std::int32_t boss = Spawn("Ananshi");
  f.In(0, [&] { Mob(0, boss)->PlayBossAppearSound("Zulgronn"); });
  f.In(1, [&] { Mob(1, boss)->PlayBossAppearSound("Aoszru"); });
  f.world.RunFor(0.5);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heard(i, "bossAppearSound"), 1) << i;
  EXPECT_EQ(Heard(0, "bossFlySound"), 0) << "0.93 s after the appear sound";
  // 0.5 and 0.6 make 1.1 seconds in total, past the 0.93 at which the flight sound is due.
  f.world.RunFor(0.6);
  EXPECT_EQ(Heard(0, "bossFlySound"), 1);
  EXPECT_EQ(Heard(1, "bossFlySound"), 0);
}

// Client 1's message must leave the effect hidden on the master. The master's own calls then show
// and hide it on both clients.
TEST_F(BossEntrances, TheExplosionEffectShowsAndHidesOnEveryClientFromTheMasterOnly) {
  const std::int32_t boss = Spawn("ExplodingBoss");
  f.world.RunFor(0.3);
  const auto shown = [&](int i) {
    return f.In(i, [&] { return Mob(i, boss)->transform().Find("ExplosionsFx")->gameObject().activeSelf(); });
  };
  f.In(1, [&] {
    Mob(1, boss)->GetComponent<realtime::NetworkView>()->RPC<&mobs::MobController::BossExplosionFxOnRPC>(realtime::RpcTarget::Others);
  });
  f.world.RunFor(0.3);
  EXPECT_FALSE(shown(0)) << "a client that is not master shows nothing";
  f.In(0, [&] { Mob(0, boss)->BossExplosionFxOn(); });
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(shown(i)) << i;
  f.In(0, [&] { Mob(0, boss)->BossExplosionFxOff(); });
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(shown(i)) << i;
}

}  // namespace
