/*
 * Runs bots on up to three simulated clients that share an in-process room server, and checks that
 * the master's decisions reach the other clients and survive a change of master. Most tests follow
 * one path: Prepare connects the clients, StartControllers creates the controllers, a step lets
 * them start, the master creates a bot, and RunUntil waits for the copies. Client 0 makes the room
 * and is its master until it leaves, when client 1 takes over. Objects and statics belong to one
 * client, so code that looks them up runs inside world.In for that client.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Template.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeCallbacks.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/bots/BotBehaviorConfig.h"
#include "src/bots/BotBossesConfig.h"
#include "src/bots/BotConfig.h"
#include "src/bots/BotConfigsReader.h"
#include "src/bots/BotTasks.h"
#include "src/bots/BotsController.h"
#include "src/core/data/GameEffect.h"
#include "src/core/data/LevelUpEffect.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/orbitals/OrbitalsController.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/mobskills/BossArena.h"
#include "src/mobskills/BossSpawner.h"
#include "src/perks/HeroPerkBotMortalShot.h"
#include "src/perks/HeroPerkBotPirateLuck.h"
#include "src/perks/HeroPerkConfigPirateMortalShot.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/PiratePistol.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/WorldsData.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/SkillResource.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "src/perks/GameEffectsMap.h"
#include "src/perks/HeroPerkConfigPirateLuck.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/HeroSkin.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/scenes/RunTemplates.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TreeAsset.h"
#include "tests/support/TestWorld.h"

namespace {

using bots::Bot;
using bots::BotPhotonProperty;
using bots::BotsController;

// Hands the service's master switch to the bus, as the game's master changer does.
class MasterSwitchForwarder : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  void OnMasterClientSwitched(const realtime::RoomPlayer& master) override {
    core::GlobalEventManager::Get().GetEvent<net::MasterChangedEvent>().Publish(master);
  }
};

// Up to three clients with the bot hero template over one in-process room server, stepped in
// tenths of a second; the run's scene is its spawn point, the mob registry and the bots controller.
class BotsNet : public ::testing::Test {
 protected:
  // Time passes in steps of this length, so a wait of 0.8 s is eight frames and checks on timing
  // need at least one frame of slack.
  static constexpr float kFrame = 0.1f;

  // The three clients get their scene objects whatever the count, but just the first count of them
  // connect. They do so one after another, so the room made by client 0 exists before anyone tries
  // to join it.
  void Prepare(int count) {
    for (int i = 0; i < 3; ++i) {
      world.In(i, [this] {
        engine::PhysicsLayers::Register();
        scenes::RegisterRunTemplates();
        engine::GameObject::Create("Heroes").AddComponent<heroes::HeroesController>();
        engine::GameObject::Create("Forwarder").AddComponent<MasterSwitchForwarder>();
        engine::GameObject::Create("RoomMobsManager").AddComponent<mobs::RoomMobsManager>();
        engine::GameObject::Create("SpawnPoint").set_tag("SpawnPoint");
        BotsController::SetBotsEnable(true);
        realtime::RealtimeClient::Get().SetTransportFactory([this](const realtime::ConnectSettings&) { return network.Connect(); });
      });
    }
    for (int i = 0; i < count; ++i) {
      world.In(i, [i] {
        realtime::ConnectSettings s;
        s.appVersion = "1.0.0";
        s.userId = "user" + std::to_string(i);
        s.nickName = "Nick" + std::to_string(i);
        realtime::RealtimeClient::Get().ConnectUsingSettings(s);
      });
      // Connecting takes several exchanges with the room server, so the world is stepped until the
      // client reports the lobby, for 10 s at most.
      ASSERT_TRUE(world.RunUntil([&] { return Client(i).insideLobby(); }, 10));
      world.In(i, [i] {
        if (i == 0) {
          realtime::RealtimeClient::Get().CreateRoom("run");
        } else {
          realtime::RealtimeClient::Get().JoinRoom("run");
        }
      });
      ASSERT_TRUE(world.RunUntil([&] { return Client(i).inRoom(); }, 10));
    }
    // A joiner can know it is in the room before the master has heard of it, so the last wait is
    // on the master's own player count.
    ASSERT_TRUE(world.RunUntil([&] { return Client(0).playerCount() == count; }, 10));
  }
  // Reads that client's instance directly, so it also works outside world.In.
  realtime::RealtimeClient& Client(int i) { return world.client(i).Static<realtime::RealtimeClient>(); }

  // The controller starts as the scene does: with the master's first roll below 0.5 or not.
  void StartControllers(int count, bool firstRollLow) {
    // Tries seeds from 1 upwards until the roll falls on the wanted side of 0.5, which makes a
    // random branch of the controller repeatable.
    std::uint32_t seed = 1;
    world.In(0, [&] {
      for (;; ++seed) {
        engine::Random::InitState(seed);
        // The result is dropped on purpose. This draw takes the place of the spawn time drawn
        // ahead of the roll; if the controller changed the order of its draws, the seed found here
        // would no longer choose the branch.
        engine::Random::Range(BotsController::kMinSpawnTime, BotsController::kMaxSpawnTime);
        if ((engine::Random::value() < 0.5f) == firstRollLow) break;
      }
    });
    for (int i = 0; i < count; ++i) {
      world.In(i, [&] {
        // The search has used up numbers of the generator, so it is set back to the found seed
        // right before the controller is created.
        engine::Random::InitState(seed);
        engine::GameObject::Create("BotsController").AddComponent<BotsController>();
      });
    }
  }
  // Returns a copy of the client's list, so a caller may loop over it while bots come and go. The
  // pointers in it last no longer than the bots themselves.
  std::vector<Bot*> Bots(int i) {
    return world.In(i, [] { return BotsController::GetAllBots(); });
  }
  // Looks in client i's own copy of the room's properties and gives null when the key is not
  // there. A value written by another client shows up after the network has been stepped.
  const engine::Value* Room(int i, const std::string& key) {
    return realtime::Properties::Find(Client(i).roomProperties(), engine::Value(key));
  }

  testing_support::TestWorld world{3, kFrame};
  realtime::LoopbackNetwork network;

  void SetUp() override {
    // The room server moves on with the world's steps. Without this no message would arrive,
    // however long a test waits.
    world.AddStepper([this](float dt) { network.Advance(dt); });
  }
};

TEST_F(BotsNet, ALoneMastersLuckyFirstRollBringsAStrongStartedBotAfterASecond) {
  Prepare(1);
  StartControllers(1, true);
  // The checks at 0.8 s and 1.2 s bracket the expected second by a few frames on either side.
  world.RunFor(0.8);
  EXPECT_TRUE(Bots(0).empty());
  world.RunFor(0.4);
  ASSERT_EQ(Bots(0).size(), 1u) << "one bot about 1 s after the scene starts";
  Bot* bot = Bots(0).front();
  const int level = world.In(0, [&] { return bot->Level(); });
  EXPECT_GE(level, 4);
  EXPECT_LE(level, 9);
  const int id = world.In(0, [&] { return bot->id(); });
  EXPECT_EQ(id, BotsController::kFirstId);
  // Two more frames let the bot's properties reach the room before they are looked up.
  world.RunFor(0.2);
  ASSERT_NE(Room(0, "bot_id"), nullptr);
  EXPECT_EQ(*Room(0, "bot_id")->as<std::int32_t>(), id);
  for (BotPhotonProperty p : {BotPhotonProperty::level, BotPhotonProperty::botName, BotPhotonProperty::lifes,
                              BotPhotonProperty::isGirlVisited, BotPhotonProperty::configID}) {
    EXPECT_NE(Room(0, Bot::PropertyKey(id, p)), nullptr) << Bot::PropertyKey(id, p);
  }
  EXPECT_EQ(*Room(0, Bot::PropertyKey(id, BotPhotonProperty::level))->as<std::uint8_t>(), level);
  EXPECT_TRUE(world.In(0, [&] { return bot->GetPhotonProperty<bool>(BotPhotonProperty::isGirlVisited); }));
  EXPECT_FALSE(world.In(0, [&] { return bot->GetName().empty(); }));

  EXPECT_TRUE(bot->botPerks().perksNumbers().empty()) << "the start perks wait half a second";
  // A fresh BotPerks set on the same bot, before it has any perk, counts the effects open to it.
  // The bot is then expected to hold level plus 3 perks or that count, whichever is smaller: 7 at
  // level 4 if at least 7 are open.
  const std::size_t open = world.In(0, [&] {
    bots::BotPerks fresh;
    fresh.Set(*bot);
    return fresh.poolSize();
  });
  world.RunFor(0.5);
  // A bot that has taken every open effect picks no more.
  EXPECT_EQ(bot->botPerks().perksNumbers().size(), std::min(open, static_cast<std::size_t>(level + 3)));
  EXPECT_TRUE(bot->GetPlayerHealth()->isImmortal());
  // The bot appeared between 0.8 and 1.2 s. After 0.2, 0.5 and 5.5 s more it is at most 6.6 s old
  // and still immortal; one second later it is at least 7.2 s old and no longer is.
  world.RunFor(5.5);
  EXPECT_TRUE(bot->GetPlayerHealth()->isImmortal()) << "immortal for 7 s";
  world.RunFor(1.0);
  EXPECT_FALSE(bot->GetPlayerHealth()->isImmortal());
}

struct ScheduleCase {
  int players;
  double quiet;  // seconds from the scene's start with no bot
  double first;  // by then one level-1 bot
  // Bots alive at the end of the run; 0 ends the case after its quiet time.
  std::size_t most;
};

class BotsSchedule : public BotsNet, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(BotsSchedule, ByPlayerCountLevelOneBotsComeOnTimeAndNoMore) {
  const ScheduleCase& k = GetParam();
  Prepare(k.players);
  // The unlucky roll keeps the early strong bot away, so what comes is due to the schedule alone.
  StartControllers(k.players, false);
  world.RunFor(k.quiet);
  EXPECT_TRUE(Bots(0).empty());
  if (k.most == 0) return;
  // For a lone player the earliest bot is due at 10 + 60 = 70 s and the latest at 10 + 120 = 130
  // s, hence the bounds 69.5 and 131. For two players the one due time is 10 + 300 = 310 s.
  world.RunFor(k.first - k.quiet);
  ASSERT_EQ(Bots(0).size(), 1u);
  EXPECT_EQ(world.In(0, [&] { return Bots(0).front()->Level(); }), 1);
  for (int i = 1; i < k.players; ++i) EXPECT_EQ(Bots(i).size(), 1u) << "every client lists the bot";
  // Long enough for two more waits of up to 120 s, so for a lone player a third bot would show
  // here if the limit of two did not hold.
  world.RunFor(260);
  EXPECT_EQ(Bots(0).size(), k.most);
}

// A lone player: after 10 s, 60 to 120 s counted while at most one bot lives, up to two bots; two
// players: 300 s while none lives, one bot; three: none.
INSTANTIATE_TEST_SUITE_P(Players, BotsSchedule,
                         ::testing::Values(ScheduleCase{1, 69.5, 131, 2}, ScheduleCase{2, 309.5, 312, 1},
                                           ScheduleCase{3, 400, 400, 0}),
                         [](const ::testing::TestParamInfo<ScheduleCase>& info) {
                           return std::to_string(info.param.players) + "Players";
                         });

TEST_F(BotsNet, ANewMasterRebuildsTheBotOnceAndItsDestructionClearsItsKeys) {
  Prepare(2);
  StartControllers(2, false);
  world.Step();  // the controllers read their texts when the scene starts
  world.In(0, [] { engine::FindObjectOfType<BotsController>()->CreateBot(4); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(1).size() == 1; }, 3));
  world.RunFor(1.5);
  // What is compared after the hand-over is copied out now, while client 0 is still in the room.
  Bot* before = Bots(0).front();
  const std::vector<std::uint8_t> perks = before->botPerks().perksNumbers();
  // Level 4 plus the 3 extra start perks.
  ASSERT_EQ(perks.size(), 7u);
  const float maxHp = world.In(0, [&] { return before->GetComponent<player::PlayerParams>()->maxHp.LocalValue(); });
  const int id = world.In(0, [&] { return before->id(); });

  world.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(world.RunUntil([&] { return Client(1).isMasterClient(); }, 10));
  world.RunFor(0.5);
  Bot* bot = Bots(1).front();
  EXPECT_EQ(bot->botPerks().perksNumbers(), perks);
  // The perks taken must be missing from the new master's pool, and no others: pool and perks
  // together make up the pool of a bot that has taken nothing. Otherwise a later level-up could
  // draw a perk the bot already has.
  EXPECT_EQ(bot->botPerks().poolSize() + perks.size(), world.In(1, [&] {
              bots::BotPerks fresh;
              fresh.Set(*bot);
              return fresh.poolSize();
            }));
  EXPECT_FLOAT_EQ(world.In(1, [&] { return bot->GetComponent<player::PlayerParams>()->maxHp.LocalValue(); }), maxHp)
      << "configuration plus item bonuses and perks, each once";
  // The new master now has to drive the bot itself, which it does through this tree.
  EXPECT_TRUE(world.In(1, [&] { return bot->GetComponent<engine::bt::BehaviourTree>()->isTreeEnabled(); }));

  // The new master made no second skin model; the bot's goes with it.
  const engine::GameObject* skin = world.In(1, [&] { return bot->GetComponent<player::HeroSkin>()->GetModel(); });
  ASSERT_NE(skin, nullptr);
  const realtime::NetworkView* skinView = skin->GetComponent<realtime::NetworkView>();
  ASSERT_NE(skinView, nullptr) << "the bot wears a skin model of its own";
  // The number is noted before the bot is destroyed, since afterwards the model can't be asked for
  // it.
  const std::int32_t skinId = skinView->viewID();
  world.In(1, [&] { bot->DestroyBot(); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(1).empty(); }, 3));
  world.RunFor(0.5);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(world.In(i, [&] { return Client(i).FindView(skinId); }), nullptr) << i;
  // lastProperty serves as the end mark of the enum, so a property added before it is covered by
  // this loop too.
  for (int n = 0; n < static_cast<int>(BotPhotonProperty::lastProperty); ++n) {
    EXPECT_EQ(Room(1, Bot::PropertyKey(id, static_cast<BotPhotonProperty>(n))), nullptr) << n;
  }
  // This key belongs to the room and not to the bot. It outlives the bot and still holds the last
  // id given out.
  ASSERT_NE(Room(1, "bot_id"), nullptr);
  EXPECT_EQ(*Room(1, "bot_id")->as<std::int32_t>(), id);
}

// The party leaves a level: every client's scene takes its bots and controller down, and the next
// level's controllers start.
void NextScene(testing_support::TestWorld& world, int clients) {
  for (int i = 0; i < clients; ++i) {
    world.In(i, [] {
      // Loops over a copy, so the loop holds even if a bot leaves the controller's list as it
      // goes. Plain Destroy is used because DestroyBot also clears the bot's room properties, and
      // those are what carry it into the next level.
      for (Bot* bot : std::vector<Bot*>(BotsController::GetAllBots())) engine::Destroy(bot->gameObject());
      engine::Destroy(engine::FindObjectOfType<BotsController>()->gameObject());
    });
  }
  // The step lets the old objects go before the new controllers are created, so the two levels do
  // not overlap.
  world.Step();
  for (int i = 0; i < clients; ++i) world.In(i, [] { engine::GameObject::Create("BotsController").AddComponent<BotsController>(); });
}

// Two players, whose schedule would bring a bot only after 300 s: the bot of the level before comes
// along at once, the same on both clients, and only a destroyed bot stays behind.
// A passive taken at a bot's level-up is held on every client, and the master writes it into the
// bot's perks property, which a new master reads: the bot keeps it after the hand-over.
TEST_F(BotsNet, ABotsPassivePerksStandInItsRoomPropertyAndStayWithItUnderANewMaster) {
  Prepare(2);
  StartControllers(2, false);
  world.Step();
  world.In(0, [] { engine::FindObjectOfType<BotsController>()->CreateBot(4); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(1).size() == 1; }, 3));
  world.RunFor(1.5);
  Bot* master = Bots(0).front();
  // Which perks a level-up brings is random, so the bot takes them until its pool is empty. That
  // way the passives among them are held whatever the draw.
  world.In(0, [&] {
    while (master->botPerks().poolSize() > 0) master->ApplyLevelUpPerk();
  });
  world.RunFor(0.5);
  const std::vector<core::LevelUpEffect>& table =
      *world.In(0, [] { return &core::GameEffectsMap::Get().levlUpEffects; });
  std::vector<std::uint8_t> passives;
  std::vector<const skills::SkillDescription*> described;
  // The index in this table is the number a perk has in the perks property, so it is collected
  // beside the skill itself.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const skills::SkillDescription* skill = table[i].skillDescripton;
    if (skill && skill->spellSlot == skills::SpellSlot::passive) {
      passives.push_back(static_cast<std::uint8_t>(i));
      described.push_back(skill);
    }
  }
  // Without at least one passive the loops below would check nothing and the test would pass for
  // no reason.
  ASSERT_FALSE(passives.empty());
  Bot* copy = Bots(1).front();
  const auto recorded = [&](int client, Bot* bot) {
    return world.In(client, [&] { return bot->GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty::perks); });
  };
  const auto holds = [&](int client, Bot* bot, const skills::SkillDescription* skill) {
    return world.In(client, [&] { return bot->GetComponent<skills::SkillController>()->IsPassiveSkillActive(skill); });
  };
  // Read on the other client, so this is the list as it arrived through the room and not the
  // master's own.
  const std::vector<std::uint8_t> written = recorded(1, copy);
  for (std::size_t k = 0; k < passives.size(); ++k) {
    EXPECT_NE(std::find(written.begin(), written.end(), passives[k]), written.end()) << described[k]->name;
    EXPECT_TRUE(holds(0, master, described[k])) << described[k]->name;
    EXPECT_TRUE(holds(1, copy, described[k])) << described[k]->name;
  }

  world.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(world.RunUntil([&] { return Client(1).isMasterClient(); }, 10));
  world.RunFor(0.5);
  Bot* bot = Bots(1).front();
  // After the hand-over the list must match exactly, order included.
  EXPECT_EQ(bot->botPerks().perksNumbers(), written);
  for (const skills::SkillDescription* skill : described) EXPECT_TRUE(holds(1, bot, skill)) << skill->name;
}

TEST_F(BotsNet, ABotTakenDownWithItsLevelComesIntoTheNextWithItsNameLevelAndPerksAndADestroyedOneDoesNot) {
  Prepare(2);
  StartControllers(2, false);
  world.Step();
  world.In(0, [] { engine::FindObjectOfType<BotsController>()->CreateBot(4); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(1).size() == 1; }, 3));
  world.RunFor(1.5);
  // This object is taken down with its level, so the perks, id and name are copied out before
  // NextScene.
  const Bot* before = Bots(0).front();
  const std::vector<std::uint8_t> perks = before->botPerks().perksNumbers();
  ASSERT_EQ(perks.size(), 7u);
  const int id = world.In(0, [&] { return before->id(); });
  const std::string name = world.In(0, [&] { return before->GetName(); });

  NextScene(world, 2);
  // One second is far below the 300 s of the two-player schedule, so a bot seen by then is the one
  // brought along and not a new one.
  ASSERT_TRUE(world.RunUntil([&] { return Bots(0).size() == 1 && Bots(1).size() == 1; }, 1.0)) << "the bot stayed behind";
  // Gives a duplicate bot or extra start perks, which wait half a second, time to show before they
  // are ruled out.
  world.RunFor(1.0);
  EXPECT_EQ(Bots(0).size(), 1u) << "no second bot";
  Bot* bot = Bots(0).front();
  for (int i = 0; i < 2; ++i) {
    world.In(i, [&] {
      const Bot& seen = *Bots(i).front();
      EXPECT_EQ(seen.id(), id) << i;
      EXPECT_EQ(seen.GetName(), name) << i;
      EXPECT_EQ(seen.Level(), 4) << i;
    });
  }
  EXPECT_EQ(bot->botPerks().perksNumbers(), perks) << "the perks it took, taken back and no new ones";
  EXPECT_TRUE(world.In(0, [&] { return bot->GetComponent<engine::bt::BehaviourTree>()->isTreeEnabled(); }));

  // Unlike the teardown in NextScene, this ends the bot for good: its keys leave the room and the
  // next level finds nothing to bring back.
  world.In(0, [&] { bot->DestroyBot(); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(0).empty() && Bots(1).empty(); }, 3));
  NextScene(world, 2);
  // Twice as long as the bot above was given to come along.
  world.RunFor(2.0);
  EXPECT_TRUE(Bots(0).empty());
  EXPECT_TRUE(Bots(1).empty());
}

// Three players have no room for a bot: the one made in the level before stays behind.
TEST_F(BotsNet, AFullPartyBringsNoBotIntoTheNextLevel) {
  Prepare(3);
  StartControllers(3, false);
  world.Step();
  // Called directly because the schedule makes no bot for three players.
  world.In(0, [] { engine::FindObjectOfType<BotsController>()->CreateBot(1); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(2).size() == 1; }, 3));
  NextScene(world, 3);
  world.RunFor(2.0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Bots(i).empty()) << i;
}

// A bot's name that reaches the room after its hero shows over it, on the master and the copy, long
// after the bar's own late look.
TEST_F(BotsNet, ABotsNameShowsOverItWhenItArrives) {
  Prepare(2);
  StartControllers(2, false);
  world.Step();
  world.In(0, [] { engine::FindObjectOfType<BotsController>()->CreateBot(1); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(1).size() == 1; }, 3));
  world.RunFor(2.0);
  // Set on the master alone; the other client gets it through the room. The tags must come out
  // exactly as they went in, so the text is not altered on its way to the bar.
  world.In(0, [&] { Bots(0).front()->SetPhotonProperty(BotPhotonProperty::botName, std::string("<b>Zed</b>")); });
  world.RunFor(0.5);
  for (int i = 0; i < 2; ++i) {
    world.In(i, [&] {
      EXPECT_EQ(Bots(i).front()->GetPlayerHealth()->GetHPBar()->playerName()->text(), "<b>Zed</b>") << "client " << i;
    });
  }
}

// The Pirate's luck: after each level-up perk the master rolls for one more, which it applies with
// the level-up heal.
TEST_F(BotsNet, APirateBotsLuckAddsAPerkAfterALevelUpPerkWhenItsRollWins) {
  Prepare(1);
  StartControllers(1, false);
  world.Step();
  world.In(0, [] { engine::FindObjectOfType<BotsController>()->CreateBot(1); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(0).size() == 1; }, 3));
  world.RunFor(1.0);
  Bot* bot = Bots(0).front();
  // The loop below changes baseChance after SetConfig and expects the change to count, so the perk
  // has to read this very object. It must therefore live as long as the perk uses it.
  perks::HeroPerkConfigPirateLuck luck;
  // The perk is added by hand, so the test does not depend on which hero was drawn for the bot.
  world.In(0, [&] { bot->gameObject().AddComponent<perks::HeroPerkBotPirateLuck>().SetConfig(luck); });
  world.Step();
  struct Case {
    float chance;
    std::size_t added;
  };
  // A chance of 1 gives the level-up perk plus the lucky one, so 2; a chance of 0 gives the
  // level-up perk alone.
  for (const Case& c : {Case{1.0f, 2}, Case{0.0f, 1}}) {
    luck.baseChance = c.chance;
    const std::size_t before = bot->botPerks().perksNumbers().size();
    world.In(0, [&] { bot->ApplyLevelUpPerk(); });
    EXPECT_EQ(bot->botPerks().perksNumbers().size(), before + c.added) << "chance " << c.chance;
  }
}

// A Pirate bot, its tree held, with a mob in its reach on both clients; its mortal shot always
// wins its roll and fells the mob.
class BotMortalShot : public BotsNet {
 protected:
  void SetUp() override {
    // Must come first: it ties the network to the world's steps, and without it Prepare would wait
    // in vain for a connection.
    BotsNet::SetUp();
    Prepare(2);
    StartControllers(2, false);
    world.Step();
    CreatePirateBot();
    ASSERT_TRUE(world.RunUntil([&] { return Bots(1).size() == 1; }, 3));
    world.RunFor(3.5);  // past the shot's cooldown counted from the game's start
    for (int i = 0; i < 2; ++i) {
      world.In(i, [&] {
        Bot* bot = Bots(i).front();
        // With its tree off the bot neither walks nor casts by itself, so a shot seen later comes
        // from the test's own call.
        bot->GetComponent<engine::bt::BehaviourTree>()->DisableTree();
        auto* perk = bot->GetComponent<perks::HeroPerkBotMortalShot>();
        ASSERT_NE(perk, nullptr) << "client " << i;
        const auto* shipped =
            dynamic_cast<const perks::HeroPerkConfigPirateMortalShot*>(perks::HeroStartPerksMap::Get().Find("PirateMortalShot"));
        ASSERT_NE(shipped, nullptr);
        // The shared configuration is copied and the copy changed, which keeps other users of the
        // map unaffected. The copies are members of the fixture, so they last while the perks
        // refer to them.
        shots[i] = *shipped;
        shots[i].chance = 1.0f;
        // Five times the mob's 1000 health, so one hit is enough.
        shots[i].baseDamage = 5000;
        perk->SetConfig(shots[i]);
        // Registered on both clients before the mob is made, since the second client builds its
        // copy from the template of that name.
        engine::TemplateRegistry::Get().Register("ShotMob", [](engine::GameObject& go) {
          go.set_layer(engine::PhysicsLayers::Mob);
          go.AddComponent<engine::CapsuleCollider>();
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>();
          go.AddComponent<player::MobHealth>();
        });
      });
    }
    // The view id is the same on both clients, while the objects differ, so the tests keep the id
    // and look the mob up on the client they ask.
    mobId = world.In(0, [&] {
      // Spawn area 0, level 1, and {damage, damage per level, health, health per level}.
      engine::ValueArray data{engine::Value(std::int32_t{0}), engine::Value(std::uint8_t{1}),
                              engine::Value(std::vector<std::int32_t>{10, 0, 1000, 0})};
      const engine::Vector3 at = Bots(0).front()->transform().position() + engine::Vector3(12, 0, 0);
      engine::GameObject* mob =
          Client(0).InstantiateSceneObject("ShotMob", at, engine::Quaternion(1, 0, 0, 0), std::move(data));
      return mob ? mob->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    // The mob reaches client 1 through the room, and looking it up earlier would give null.
    ASSERT_TRUE(world.RunUntil([&] { return world.In(1, [&] { return Client(1).FindView(mobId) != nullptr; }); }, 3));
    world.RunFor(0.5);
  }

  // The master draws the Pirate among the second world's bot heroes.
  void CreatePirateBot() {
    // Set on both clients before the bot is created, because the world's number decides which bot
    // heroes can be drawn.
    for (int i = 0; i < 2; ++i) world.In(i, [] { core::WorldsData::SetWorldNumber(1); });
    world.In(0, [] {
      std::vector<bots::BotConfig> configs;
      // Indices are asked for in order from 0 until null marks the end of the list.
      while (const bots::BotConfig* config = BotsController::GetBotConfig(static_cast<int>(configs.size()))) {
        configs.push_back(*config);
      }
      // Draws once per seed until the Pirate comes up, then sets the same seed again so that
      // CreateBot repeats the draw. This holds as long as choosing the hero is the first random
      // draw CreateBot makes.
      for (std::uint32_t seed = 1; seed < 1000; ++seed) {
        engine::Random::InitState(seed);
        const int drawn = BotsController::GetBotConfigID(configs);
        if (configs[static_cast<std::size_t>(drawn)].heroName != "tkPirate") continue;
        engine::Random::InitState(seed);
        engine::FindObjectOfType<BotsController>()->CreateBot(1);
        return;
      }
      FAIL() << "no Pirate among the world's bots";
    });
  }
  Bot& BotOn(int i) { return *Bots(i).front(); }
  perks::HeroPerkBotMortalShot& Shot(int i) { return *BotOn(i).GetComponent<perks::HeroPerkBotMortalShot>(); }
  // A missing pistol fails the test and then counts as not shown, so the caller can go on.
  bool PistolShown(int i) {
    return world.In(i, [&] {
      const perks::PiratePistol* pistol = perks::PiratePistol::OfHero(BotOn(i).gameObject());
      EXPECT_NE(pistol, nullptr) << "the Pirate's skin model holds a pistol, client " << i;
      return pistol && pistol->isShown();
    });
  }
  // The mob must still have its view on that client, as the lookup is used without a check.
  int MobHealth(int i) {
    return world.In(i, [&] { return Client(i).FindView(mobId)->GetComponent<player::MobHealth>()->health(); });
  }
  std::int32_t Counter(int i) {
    return world.In(i, [] { return skills::ProjectileIdCounter::Get().value(); });
  }
  // The ids of the shots flying at the mob on that client.
  std::vector<std::int32_t> ShotsAtTheMob(int i) {
    return world.In(i, [&] {
      std::vector<std::int32_t> ids;
      // Each client has its own object for the mob, so a shot's target is compared with the one of
      // the client asked.
      const engine::GameObject* mob = &Client(i).FindView(mobId)->gameObject();
      for (const skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        if (p->target() == mob) ids.push_back(p->ID());
      }
      return ids;
    });
  }

  std::int32_t mobId = 0;
  perks::HeroPerkConfigPirateMortalShot shots[2];
};

// The copy's cast end rolls nothing and a shot sent from it is refused: no pistol, no shot.
TEST_F(BotMortalShot, OnlyTheMasterDecidesTheShot) {
  // The counter moves when a shot gets its id, so an unchanged value shows that none was made,
  // even one that had already gone.
  const std::int32_t counters[2] = {Counter(0), Counter(1)};
  world.In(1, [&] {
    // The bot must have a target, or the missing shot could be put down to having nothing to aim
    // at.
    ASSERT_TRUE(BotOn(1).TryGetVisibleTarget());
    Shot(1).OnMainSkillCastEnd();
    // Goes to the other client, here the master, with a made-up shot id of 900. The master has to
    // turn it down, as such a call may come from the master alone.
    BotOn(1).GetComponent<realtime::NetworkView>()->RPC<&perks::PirateMortalShot::CastMortalShot>(
        realtime::RpcTarget::Others, mobId, std::int32_t{900}, std::int32_t{0});
  });
  // In the next test the pistol is out after the same 0.3 s, so a wrongly accepted shot would show
  // here.
  world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(PistolShown(i)) << i;
    EXPECT_EQ(Counter(i), counters[i]) << i;
  }
  // A shot would need half a second to be drawn and 12 / 30 = 0.4 s to fly. At 1.3 s it would have
  // struck, so full health rules it out.
  world.RunFor(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(MobHealth(i), 1000) << i;
}

// The master's roll: both clients draw the pistol and fire the one shot, with the master's id, half
// a second later; the mob falls on both, the bot's skills are locked on the master while the
// pistol is out, and the kill speeds the bot up.
TEST_F(BotMortalShot, TheMastersShotIsDrawnAndFiredAlikeOnBothClients) {
  const float speed = world.In(0, [&] { return BotOn(0).GetComponent<player::PlayerParams>()->speed.GetValue(); });
  // The id the master's next shot will get. Client 1 must show the same number and not one from
  // its own counter.
  const std::int32_t id = Counter(0) + 1;
  world.In(0, [&] {
    ASSERT_TRUE(BotOn(0).TryGetVisibleTarget());
    Shot(0).OnMainSkillCastEnd();
  });
  world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(PistolShown(i)) << i;
  // Asked of the master alone, which is the client that runs the bot's skills.
  EXPECT_FALSE(world.In(0, [&] { return BotOn(0).GetComponent<skills::SkillController>()->canUseSkills(); }));
  EXPECT_TRUE(ShotsAtTheMob(1).empty()) << "not fired yet";
  // 12 units at 30 a second: both shots in flight.
  world.RunFor(0.5);
  // At 0.8 s the shot has flown for about 0.3 s and covered some 9 of the 12 units, so it can be
  // seen on both clients.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ShotsAtTheMob(i), std::vector<std::int32_t>{id}) << i;
  // By 1.3 s the flight, due to end near 0.9 s, is over and the pistol is away again.
  world.RunFor(0.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(world.In(i, [&] { return Client(i).FindView(mobId)->GetComponent<player::MobHealth>()->isDead(); })) << i;
    EXPECT_FALSE(PistolShown(i)) << i;
  }
  EXPECT_TRUE(world.In(0, [&] { return BotOn(0).GetComponent<skills::SkillController>()->canUseSkills(); }));
  // The bonus is 0.3 of the base speed added to the speed before the shot, not 0.3 of that speed,
  // so perks the bot already had do not enlarge it.
  EXPECT_NEAR(world.In(0, [&] { return BotOn(0).GetComponent<player::PlayerParams>()->speed.GetValue(); }),
              speed + world.In(0, [&] { return BotOn(0).GetComponent<player::PlayerParams>()->speed.baseValue; }) * 0.3f,
              1e-3f);
}

// The boss rooms 1 to 4 stand on every client. The master's bot takes the room of its level's band;
// once counted into that room's fight, the room of the fight is the one it goes to whatever its
// level, and so it is for the client that becomes master after the first leaves.
TEST_F(BotsNet, TheBotsBossRoomIsItsBandsThenItsFightsAlsoUnderANewMaster) {
  Prepare(2);
  for (int i = 0; i < 2; ++i) {
    world.In(i, [] {
      for (int number = 1; number <= 4; ++number) {
        engine::GameObject& arena = engine::GameObject::Create("Arena" + std::to_string(number));
        arena.transform().set_position(engine::Vector3(60.0f * static_cast<float>(number), 0, 0));
        mobskills::BossArena::Build(arena);
        // The number is what the bot's configuration and the fight refer to, so it is set before
        // the spawner is initialised.
        arena.GetComponent<mobskills::BossSpawner>()->SetNumber(number);
        ASSERT_TRUE(arena.GetComponent<mobskills::BossSpawner>()->InitSpawner());
      }
    });
  }
  StartControllers(2, false);
  world.Step();
  world.In(0, [] { engine::FindObjectOfType<BotsController>()->CreateBot(1); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(1).size() == 1; }, 3));
  world.RunFor(1.5);
  Bot* master = Bots(0).front();
  // The bands are read from the behaviour this bot was given, so the test holds whichever
  // behaviour was drawn.
  const auto* behavior = world.In(0, [&] {
    return BotsController::GetBotBehaviorConfig(master->GetPhotonProperty<std::uint8_t>(BotPhotonProperty::behaviorID));
  });
  ASSERT_NE(behavior, nullptr);
  // With two bands the room of the level and the room of the fight can differ, which the later
  // steps depend on.
  ASSERT_GE(behavior->botBosses.size(), 2u);
  const bots::BotBossesConfig& first = behavior->botBosses.front();
  const bots::BotBossesConfig& last = behavior->botBosses.back();
  // Writes the level on one client and waits three frames, so both clients work with it
  // afterwards.
  const auto setLevel = [&](int client, int level) {
    world.In(client, [&] { Bots(client).front()->SetPhotonProperty(BotPhotonProperty::level, static_cast<std::uint8_t>(level)); });
    world.RunFor(0.3);
  };
  // Gives the number of the room the bot heads for, 0 when it has none to go to, and -1 when its
  // boss point belongs to no room.
  const auto goesTo = [&](int client) {
    return world.In(client, [&] {
      Bot* bot = Bots(client).front();
      if (!bot->TryGetBossSpawner()) return 0;
      const mobskills::BossSpawner* room = mobskills::BossSpawner::GetBossSpawner(bot->GetBossPoint());
      return room ? room->GetNumber() : -1;
    });
  };

  setLevel(0, first.heroLevel - 1);
  EXPECT_EQ(goesTo(0), 0) << "below the first band";
  setLevel(0, first.heroLevel);
  EXPECT_EQ(goesTo(0), first.bossNumber);
  world.In(0, [&] { master->OnBotsStartFightBoss(first.bossNumber); });
  // Client 1 names a different room on purpose. Had its call counted, the bot would be in two
  // fights or the wrong one.
  world.In(1, [&] { Bots(1).front()->OnBotsStartFightBoss(last.bossNumber); });
  // This level belongs to the last band, so without the fight the bot would now head for that
  // band's room.
  setLevel(0, last.heroLevel);
  EXPECT_EQ(goesTo(0), first.bossNumber) << "the fight's room, not the band's; only the master counts the bot in";
  EXPECT_TRUE(world.In(1, [&] { return Bots(1).front()->IsHeroOnBoss(); })) << "the other client reads the fight";

  world.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(world.RunUntil([&] { return Client(1).isMasterClient(); }, 10));
  world.RunFor(0.5);
  EXPECT_EQ(goesTo(1), first.bossNumber) << "the new master keeps the bot at its fight";
  EXPECT_TRUE(world.In(1, [&] { return Bots(1).front()->IsBotInBossFight(); }));
}

TEST(BotTrees, EveryBehaviourHasATreeOfKnownTasks) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  // The trees name their tasks, so the tasks have to be known before a tree is loaded.
  bots::BotTasks::Register();
  const std::vector<bots::BotBehaviorConfig> behaviors = bots::BotConfigsReader::LoadBehaviors();
  ASSERT_FALSE(behaviors.empty());
  for (std::size_t i = 0; i < behaviors.size(); ++i) {
    // A behaviour's position in the list is also the number of its tree file, so a behaviour added
    // without a tree fails here with its index.
    EXPECT_NO_THROW(engine::bt::TreeAsset::Load(bots::BotTasks::TreeFile(static_cast<int>(i)))) << i;
  }
  EXPECT_GT(bots::BotConfigsReader::LoadNames().size(), 2u) << "more names than bots alive at once";
}

// Every client empties the bot's orbitals at a change of master and the new master's perks bring
// them back: each client holds each ball once, never the old ones beside the new.
TEST_F(BotsNet, ANewMasterLeavesTheBotWithTheBallsOfItsPerksOnceOnEveryClient) {
  // Three clients, so that after the first leaves there is both a new master and a client that
  // stays a copy.
  Prepare(3);
  StartControllers(3, false);
  world.Step();
  world.In(0, [] { engine::FindObjectOfType<BotsController>()->CreateBot(4); });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(1).size() == 1 && Bots(2).size() == 1; }, 3));
  world.RunFor(1.5);
  // The master gives the bot a ball perk it has not drawn, as a perk it took.
  world.In(0, [&] {
    const auto& table = core::GameEffectsMap::Get().levlUpEffects;
    Bot* bot = Bots(0).front();
    auto numbers = bot->GetPhotonProperty<std::vector<std::uint8_t>>(BotPhotonProperty::perks);
    for (std::size_t i = 0; i < table.size(); ++i) {
      const std::string name = table[i].stats ? table[i].stats->name : "";
      const bool ball = name == "FireOrb" || name == "FrostOrb" || name == "LightningOrb";
      // Skips effects that are no ball and balls the bot has already drawn, so the one added is
      // new to it.
      if (!ball || std::find(numbers.begin(), numbers.end(), static_cast<std::uint8_t>(i)) != numbers.end()) continue;
      numbers.push_back(static_cast<std::uint8_t>(i));
      // Two steps are needed: the property is what a new master reads to give the bot its perks
      // again, while Apply below brings the ball now.
      bot->SetPhotonProperty(BotPhotonProperty::perks, numbers);
      table[i].stats->Apply(bot->gameObject(), nullptr, nullptr, {});
      break;
    }
  });
  world.RunFor(0.5);
  // The three kinds are added up, since the kind the bot holds depends on what it had drawn.
  auto balls = [&](int i) {
    return world.In(i, [&] {
      const auto* orbitals = Bots(i).front()->GetComponent<effects::OrbitalsController>();
      return orbitals->fireballs() + orbitals->frostballs() + orbitals->lightningballs();
    });
  };
  const int held = balls(0);
  // With no ball at all the comparisons below would hold for nothing.
  ASSERT_GE(held, 1);
  EXPECT_EQ(balls(1), held);
  EXPECT_EQ(balls(2), held);

  world.In(0, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(world.RunUntil([&] { return Client(1).isMasterClient(); }, 10));
  world.RunFor(0.5);
  EXPECT_EQ(balls(1), held);
  EXPECT_EQ(balls(2), held);
}


// Every bot hero is the room's, actor 0: a hit still pays only the hero that struck, its ultimate
// and its "mana_vampirism", and a mob's shot at a bot pays no bot.
TEST_F(BotsNet, AHitPaysOnlyTheBotThatStruck) {
  Prepare(1);
  StartControllers(1, false);
  world.Step();
  world.In(0, [] {
    engine::FindObjectOfType<BotsController>()->CreateBot(1);
    engine::FindObjectOfType<BotsController>()->CreateBot(1);
  });
  ASSERT_TRUE(world.RunUntil([&] { return Bots(0).size() == 2; }, 3));
  const std::int32_t mobId = world.In(0, [&] {
    engine::TemplateRegistry::Get().Register("HitMob", [](engine::GameObject& go) {
      go.AddComponent<player::PlayerParams>();
      go.AddComponent<player::PlayerPerks>();
      go.AddComponent<mobs::MobController>();
      go.AddComponent<player::MobHealth>();
    });
    // Spawn area 0, level 1, and {damage, damage per level, health, health per level}.
    engine::ValueArray data{engine::Value(std::int32_t{0}), engine::Value(std::uint8_t{1}),
                            engine::Value(std::vector<std::int32_t>{10, 0, 1000, 0})};
    engine::GameObject* mob = Client(0).InstantiateSceneObject("HitMob", engine::Vector3(20, 0, 0),
                                                               engine::Quaternion(1, 0, 0, 0), std::move(data));
    for (Bot* bot : Bots(0)) {
      // A bot acting on its own could strike the mob and earn mana or ultimate in the middle of a
      // case.
      bot->GetComponent<engine::bt::BehaviourTree>()->DisableTree();
      bot->GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::mana_vampirism, 0.5f, true);
    }
    return mob->GetComponent<realtime::NetworkView>()->viewID();
  });
  // Maps a case's number to a view: 0 and 1 are the bots in list order, 2 is the mob.
  const auto view = [&](int who) {
    return world.In(0, [&] {
      return who < 2 ? Bots(0)[static_cast<std::size_t>(who)]->GetComponent<realtime::NetworkView>() : Client(0).FindView(mobId);
    });
  };
  const struct {
    int attacker, target;  // a bot by its number, 2 the mob
    bool paid[2];
  } cases[] = {{0, 2, {true, false}}, {1, 2, {false, true}}, {2, 0, {false, false}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attacker);
    // A paid hit leaves the ultimate updating for a while. Waiting it out keeps one case's payment
    // from being taken for the next one's.
    ASSERT_TRUE(world.RunUntil(
        [&] {
          const std::vector<Bot*> bots = Bots(0);
          return world.In(0, [&] {
            return std::none_of(bots.begin(), bots.end(),
                                [](Bot* bot) { return bot->GetComponent<skills::SkillResource>()->isUpdating(); });
          });
        },
        10));
    world.In(0, [&] {
      // Starts from zero, so what a bot holds after the hit is what this hit paid: half of the 20
      // damage, which is 10.
      for (Bot* bot : Bots(0)) bot->GetComponent<player::SecondRes>()->set_curValue(0);
      auto& shot = engine::GameObject::Create("Shot").AddComponent<skills::Projectile>();
      shot.SetOwner(view(c.attacker));
      shot.SetHitDamage(20);
      // The hit is reported directly instead of being flown, and both bots are checked in the same
      // call, before another frame can change their mana.
      shot.PlayerHit(view(c.target)->viewID(), view(c.target)->gameObject().transform().position(), 0);
      for (int b = 0; b < 2; ++b) {
        Bot* bot = Bots(0)[static_cast<std::size_t>(b)];
        EXPECT_EQ(bot->GetComponent<player::SecondRes>()->curValue(), c.paid[b] ? 10.0f : 0.0f) << "bot " << b;
        EXPECT_EQ(bot->GetComponent<skills::SkillResource>()->isUpdating(), c.paid[b]) << "bot " << b;
      }
    });
  }
}

}  // namespace
