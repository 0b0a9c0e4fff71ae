/*
 * Checks that calls sent by a client that neither owns an object nor is the master leave the other
 * clients' game state as it was. The fixture gathers three clients, fills a fight room and the
 * scene with objects, then stops game time so that a difference can come only from a call. Clients
 * 0 and 1 are turned into text by a snapshot before and after client 2 sends through its raw link,
 * and the two texts must be equal. One test sends bound methods in bulk with made-up arguments,
 * the other sends named calls one at a time so that a change can be pinned on its sender.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ComponentClass.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/SkillDescription.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/net/master/MasterChanger.h"
#include "src/perks/HeroPerks.h"
#include "src/player/health/Health.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/skills/core/Skill.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellDatabase.h"
#include "tests/dungeon/SeededLevel.h"
#include "tests/support/RawLink.h"

namespace {

using engine::Value;
using engine::ValueArray;
using engine::ValueKind;

// What a stranger must not change on a client: every networked object's place, life, skills,
// buffs and perks, the room's players and master, and the run's state. The stranger's own objects
// are its to change.
std::string Snapshot(testing_support::NetFixture& f, int i, std::int32_t stranger) {
  // Runs in client i's context, so the singletons and the world read below are that client's own
  // view of the game.
  return f.In(i, [&] {
    std::ostringstream out;
    const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
    out << "in room " << client.inRoom() << " master " << client.masterActorNumber() << "\n";
    const auto* changer = engine::Singleton<net::MasterChanger>::Get();
    for (const realtime::RoomPlayer& p : client.players()) out << "player " << p.actorNumber << " inactive " << p.isInactive << "\n";
    // Without a changer the loop runs over an empty table, and the text then has no pause lines
    // instead of failing.
    for (const auto& [actor, stats] : changer ? changer->playersNetworkStats() : net::MasterChanger::StatsTable{}) {
      out << "player " << actor << " paused " << stats.isInPause << "\n";
    }
    out << "mobs " << mobs::RoomMobsManager::Get().GetMobs().size() << "\n";
    const run::GameManager& run = run::GameManager::Get();
    out << "end " << run.IsEndGame() << " win " << run.IsWin() << " heroes " << run.GetAllPlayersCloneList().size() << "\n";
    // Lines are collected by view id and printed at the end, so the order in which the world
    // visits its objects can't make two equal states differ.
    std::map<std::int32_t, std::string> views;
    engine::Current().world().ForEachObject([&](engine::GameObject& go) {
      const auto* view = go.GetComponent<realtime::NetworkView>();
      // Objects without a network identity are left out, as are those owned by the stranger, which
      // it may change freely.
      if (!view || view->viewID() == 0 || view->ownerActorNr() == stranger) return;
      std::ostringstream line;
      const engine::Vector3 p = go.transform().position();
      // Positions are compared in tenths of a unit: x = 1.23 is written as 12. Smaller jitter
      // within the same tenth doesn't count as a change.
      line << go.name() << " active " << go.activeInHierarchy() << " at " << std::lround(p.x * 10) << "," << std::lround(p.y * 10)
           << "," << std::lround(p.z * 10);
      if (const auto* health = go.GetComponent<player::Health>()) line << " hp " << health->health() << " dead " << health->isDead();
      if (const auto* mob = go.GetComponent<player::MobHealth>()) line << " max " << mob->MaxHpValue();
      if (const auto* params = go.GetComponent<player::PlayerParams>()) line << " maxhp+ " << params->maxHpIncrease();
      if (const auto* skills = go.GetComponent<skills::SkillController>()) {
        line << " skills";
        for (std::size_t s = 0; s < skills::SkillController::kSlots; ++s) {
          const skills::Skill* skill = skills->slot(static_cast<std::int32_t>(s));
          // An empty slot, or a skill without a description, still prints a dash. Slot positions
          // therefore stay readable, and a skill that moves from one slot to another changes the
          // line.
          line << " " << (skill && skill->description() ? skill->description()->name : "-");
        }
      }
      if (const auto* buffs = go.GetComponent<effects::CurrentBuffs>()) {
        // The multiset sorts the names, so the running order doesn't matter, but it keeps
        // duplicates: a second Poison on the same hero prints twice and shows as a change.
        std::multiset<std::string> names;
        for (const auto& buff : buffs->Running()) names.insert(buff->name);
        line << " buffs";
        for (const std::string& name : names) line << " " << name;
      }
      // Perks enter the text by their number, so a perk gained or lost shows up.
      if (const auto* perks = go.GetComponent<perks::HeroPerks>()) line << " perks " << perks->heroPerks().size();
      if (const auto* perks = go.GetComponent<player::PlayerPerks>()) line << " perk infos " << perks->perksUIInfo().size();
      views[view->viewID()] = line.str();
    });
    for (const auto& [id, line] : views) out << id << " " << line << "\n";
    return out.str();
  });
}

// One argument of that kind; ints take each of the values a stranger would claim.
Value ArgumentOf(ValueKind kind, std::int32_t claim) {
  // Each case returns a value of the C++ type that matches its kind, so the argument list has the
  // same kinds as the method's declared parameters. A call refused for wrong kinds would say
  // nothing about who may send it.
  switch (kind) {
    case ValueKind::Bool: return true;
    case ValueKind::Byte: return std::uint8_t{1};
    case ValueKind::Int: return claim;
    case ValueKind::Long: return std::int64_t{claim};
    case ValueKind::Float: return 1000.0f;
    case ValueKind::Double: return 1000.0;
    case ValueKind::String: return std::string("Stranger");
    case ValueKind::Vector2: return engine::Vector2(3, 3);
    case ValueKind::Vector3: return engine::Vector3(3, 0, 3);
    case ValueKind::Quaternion: return engine::Quaternion(1, 0, 0, 0);
    case ValueKind::ByteArray: return std::vector<std::uint8_t>{1};
    case ValueKind::IntArray: return std::vector<std::int32_t>{claim};
    case ValueKind::FloatArray: return std::vector<float>{1000.0f};
    case ValueKind::Array: return ValueArray{Value(claim)};
    case ValueKind::Dict: return engine::ValueDict{};
    case ValueKind::Null: return claim;  // a parameter that takes any kind
  }
  // Reached only for a kind that no case lists.
  return Value();
}

// A call ready to send, held by value, so the list stays usable after the walk over client 2's
// world that built it has ended.
struct StrangerCall {
  std::int32_t viewId;
  std::string method;
  ValueArray args;
};

// Every bound method of every component of the stranger's networked objects, with arguments of
// its kinds: the table comes from the method tables, so a new method is covered as it is bound.
std::vector<StrangerCall> EveryCall(testing_support::NetFixture& f, const std::vector<std::int32_t>& claims) {
  // The walk runs on client 2 and so uses the view ids that client knows. Objects with view id 0
  // are skipped because a call has no way to address them.
  return f.In(2, [&] {
    std::vector<StrangerCall> calls;
    engine::Current().world().ForEachObject([&](engine::GameObject& go) {
      const auto* view = go.GetComponent<realtime::NetworkView>();
      if (!view || view->viewID() == 0) return;
      for (const auto& c : go.components()) {
        c->componentClass().methods.ForEach([&](const engine::NamedMethod& m) {
          // A method is queued once for each claim, even if it takes no integer, and within one
          // call all integer parameters get the same claim. With claims 0, 1, 2 and a hero id, a
          // method taking (Int, Float) gives (0, 1000), (1, 1000), (2, 1000) and (hero id, 1000).
          for (std::int32_t claim : claims) {
            ValueArray args;
            for (ValueKind kind : m.argKinds) args.push_back(ArgumentOf(kind, claim));
            calls.push_back({view->viewID(), m.name, std::move(args)});
          }
        });
      }
    });
    return calls;
  });
}

// Three clients in the seeded level: client 0 the master, client 1 a player, client 2 a stranger
// whose client is modified to send anything.
class StrangerCalls : public ::testing::Test {
 protected:
  void SetUp() override {
    // The raw link goes in before Open gathers the clients, so it is already in place when client
    // 2 joins the room.
    raw = testing_support::RawLink::Install(level.f.client(2), level.f.network);
    level.Open();
    // A failed assertion here leaves SetUp, and GoogleTest then skips the test body, so the tests
    // can rely on what SetUp has built.
    ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 30.0));
    // Every player puts a spell on its main slot.
    const skills::UISpellInfo* bolt = skills::UISpellDatabase::FindByDescription(
        skills::UISpellDatabase::Get().spells(), skills::SkillDescriptions::Get().Find("HolyBolt"));
    ASSERT_NE(bolt, nullptr);
    for (int i = 0; i < 3; ++i) {
      f.In(i, [&] {
        // The event arguments are a local passed by address, so handlers have to finish with them
        // during Publish. The event is published in each client's own context, because the event
        // manager is looked up there.
        core::SkillDroppedOnMainSlotEventArgs dropped(bolt, 1);
        core::GlobalEventManager::Get().GetEvent<core::SkillDroppedOnMainSlotEvent>().Publish(&dropped);
      });
    }
    // The master's first fight room, with its mobs up.
    dungeon::RoomPlacer* room = level.FightRoom();
    ASSERT_TRUE(room);
    const engine::Vector3 center = f.In(0, [&] { return room->transform().position(); });
    ASSERT_TRUE(f.RunUntil([&] {
      for (int i = 0; i < 3; ++i) {
        // The heroes are put back at the centre each time the condition is tested, which keeps
        // them in the room until it has spawned its mobs.
        f.In(i, [&] { run::GameManager::Get().GetCurrentPlayer()->transform().set_position(center); });
      }
      return room->isSpawned() && f.In(0, [&] { return !room->GetAllMobs().empty(); });
    }, 15.0));
    // Every other object a run makes, as the master makes room objects, far from the heroes.
    f.In(0, [] {
      for (const std::string& name : engine::TemplateRegistry::Get().Names()) {
        // Going through the registry's names means a newly registered template is instantiated
        // here too, and its methods reach EveryCall without a change to this test.
        realtime::RealtimeClient::Get().InstantiateSceneObject(name, engine::Vector3(-300, 0, -300), engine::Quaternion(1, 0, 0, 0));
      }
    });
    // Game time still runs for this second, so the new objects can appear on the other clients and
    // settle before time is stopped.
    f.world.RunFor(1.0);
    // Nothing moves by itself from here: only calls can change the world.
    for (int i = 0; i < 3; ++i) f.In(i, [] { engine::Time::set_timeScale(0); });
    // Messages already under way when time stopped get a second to land. Otherwise they could
    // arrive between two snapshots and look like the work of a call.
    f.world.RunFor(1.0);
  }

  dungeon_tests::SeededLevel level{3};
  // Refers into level, so level has to stay declared before it.
  testing_support::NetFixture& f = level.f;
  std::shared_ptr<testing_support::RawLink> raw;
};

// Sends the whole batch first and compares once at the end, so a failure here tells which client
// changed but not which call did it.
TEST_F(StrangerCalls, NoBoundMethodSentByAPlayerWhoIsNeitherOwnerNorMasterChangesAnotherClient) {
  const std::int32_t stranger = f.client(2).localActorNumber();
  const std::string before[2] = {Snapshot(f, 0, stranger), Snapshot(f, 1, stranger)};
  const std::int32_t heroOfClient1 = f.In(1, [] { return run::GameManager::Get().thisPlayerViewId(); });
  // The claims include the view id of client 1's hero, so integer parameters also carry an id that
  // really exists and belongs to someone else.
  const std::vector<StrangerCall> calls = EveryCall(f, {0, 1, 2, heroOfClient1});
  // Guards against passing with nothing to send. With four claims the count is a multiple of four,
  // so more than 300 means at least 304 calls, from 76 bound methods counted per object.
  ASSERT_GT(calls.size(), 300u);
  // Shows that the snapshot really reads the skills SetUp placed; two texts that both lack them
  // would be equal for the wrong reason.
  ASSERT_NE(before[0].find("skills HolyBolt"), std::string::npos) << before[0];
  for (const StrangerCall& call : calls) {
    // Goes out through the raw link, not through a NetworkView, so the sending side's view code
    // has no part in the outcome and the receiving clients have to do the refusing.
    ASSERT_TRUE(raw->Send(realtime::Op::Rpc, {call.viewId, call.method, call.args,
                                              static_cast<std::int32_t>(realtime::RpcTarget::Others), std::int32_t{0}}));
  }
  f.world.RunFor(2.0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Snapshot(f, i, stranger), before[i]) << "client " << i;
    // Unchanged state alone could also mean that the calls were lost on the way. A count of
    // refusals from this sender shows that they arrived and were turned down.
    EXPECT_GT(f.client(i).refusedCalls().from(stranger), 0) << "client " << i;
  }
}

// The calls players were seen to abuse, each by a client that is neither the object's owner nor
// the master: none changes another client.
TEST_F(StrangerCalls, KnownAbusesAreRefused) {
  const std::int32_t stranger = f.client(2).localActorNumber();
  const std::int32_t master = f.client(0).localActorNumber();
  const std::int32_t heroOfMaster = f.In(0, [] { return run::GameManager::Get().thisPlayerViewId(); });
  // front() needs a registered mob, which is why SetUp waits for the room's mobs before it stops
  // time.
  const std::int32_t mob = f.In(0, [] { return mobs::RoomMobsManager::Get().GetMobs().front()->GetComponent<realtime::NetworkView>()->viewID(); });
  const std::int32_t run = f.In(0, [] { return run::GameManager::Get().GetView()->viewID(); });
  // The text in what completes the failure message "a stranger could ... on client 0", so it is
  // worded as an action.
  struct Probe {
    const char* what;
    std::int32_t viewId;
    std::string method;
    ValueArray args;
  };
  const std::vector<Probe> probes = {
      {"raise a mob's maximum health", mob, "AddMaxHpMultValRPC", {10.0f}},
      {"hit a mob in another hero's name", mob, "SendDamageRPC", {std::int32_t{20}, heroOfMaster, engine::Vector3(0)}},
      {"kill a mob", mob, "MobDie", {heroOfMaster}},
      {"drop a live mob from the registry", mob, "OnDespawned", {}},
      {"empty the master's main slot", heroOfMaster, "RemoveSkillRPC", {std::int32_t{0}, std::int32_t{-1}}},
      {"kill the master's hero", heroOfMaster, "Die", {}},
      {"put another player out of the room", run, "PlayerExitGameRPC", {}},
      {"end the run in defeat", run, "GameOverRPC", {}},
      {"mark the master paused", run, "SetPlayerInPauseRPC", {master, true}},
  };
  for (const Probe& probe : probes) {
    // The snapshots are taken anew for each probe, so a change made by one probe is reported once
    // and not again for those that follow.
    const std::string before[2] = {Snapshot(f, 0, stranger), Snapshot(f, 1, stranger)};
    ASSERT_TRUE(raw->Send(realtime::Op::Rpc, {probe.viewId, probe.method, probe.args,
                                              static_cast<std::int32_t>(realtime::RpcTarget::Others), std::int32_t{0}}));
    f.world.RunFor(0.5);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Snapshot(f, i, stranger), before[i]) << "a stranger could " << probe.what << " on client " << i;
  }
}

}  // namespace
