#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "services/AppLinks.h"
#include "services/ShareSheet.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/social/DeeplinkManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "src/social/ui/GroupInvitePanel.h"
#include "src/ui/MainMenuControler.h"
#include "tests/social/PartyFixture.h"
#include "tests/support/BackendScene.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace event_party_tests {

using events::GameEventChallengeData;
using party_tests::Ids;
using social::CentrifugeManager;
using social::GroupController;
using Tickets = std::map<std::string, std::pair<int, int>>;

// What one client hears of event parties.
struct Heard {
  std::vector<social::EventInvite> invites;
  std::vector<int> plays;  // the event numbers of the start panels asked for
  int starts = 0;          // the leader's "game_event_start_play" handled
  int plainAccepts = 0;
  void Start() { ++starts; }
  void PlainAccept() { ++plainAccepts; }
};

// Ann, Bob and Cid in their menus with the last stand unlocked, the served events loaded and the
// invitation pop-up; Ann has 2 common and 1 golden ticket of the event she invites to.
class EventPartyTest : public party_tests::PartyTest {
 protected:
  void SetUp() override {
    PartyTest::SetUp();
    for (int i = 0; i < 3; ++i) {
      social.In(i, [&, i] {
        engine::GameObject::Create("Modes").AddComponent<eventmodes::LastStandGameEvent>().UnlockMode();
        engine::GameObject::Create("MainMenu").AddComponent<ui::MainMenuControler>();
        events::GameEventsManager& manager = events::GameEventsManager::Get();
        ASSERT_TRUE(manager.LoadEvents());
        popups[i] = &testing_support::InstantiatePanel<social::GroupInvitePanel>("GroupInvitePanel");
        auto& bus = core::GlobalEventManager::Get();
        bus.GetEvent<social::OnInviteEventCommandGetEvent>().Subscribe(
            social::OnInviteEventCommandGetEvent::Handler::Bind(
                &heard[i], [h = &heard[i]](const social::EventInvite& invite) { h->invites.push_back(invite); }));
        bus.GetEvent<events::OnHeroicPassPlayClickEvent>().Subscribe(events::OnHeroicPassPlayClickEvent::Handler::Bind(
            &heard[i].plays, [h = &heard[i]](const std::shared_ptr<GameEventChallengeData>& event) {
              h->plays.push_back(event ? event->eventNumber : -1);
            }));
        bus.GetEvent<social::OnGameEventGroupStartPlayEvent>().Subscribe(&heard[i], &Heard::Start);
        bus.GetEvent<social::OnInviteAcceptClickEvent>().Subscribe(&heard[i], &Heard::PlainAccept);
      });
    }
    social.In(0, [&] {
      for (const auto& event : events::GameEventsManager::Get().activeEvents()) {
        if (auto record = std::dynamic_pointer_cast<GameEventChallengeData>(event)) {
          record->energy = 2;
          record->boughtEnergy = 1;
          events::GameEventsManager::Get().SetCurrentEvent(record);
          eventNumber = record->eventNumber;
          break;
        }
      }
    });
    ASSERT_GT(eventNumber, 0) << "the served events hold a points event";
  }

  void InviteToEvent(int from, int to, bool online, int number) {
    social.In(from, [&] {
      core::GlobalEventManager::Get().GetEvent<events::OnGameEventFriendInviteClickEvent>().Publish(
          events::GameEventFriendInvite{ids[to], online, number});
    });
  }

  void Accept(int i) {
    social.In(i, [&] {
      popups[i]->transform().Find("content/acceptButton")->gameObject().GetComponent<engine::Button>()->Press();
    });
  }

  Tickets TicketsOf(int i) {
    return social.In(i, [] {
      Tickets table;
      for (const auto& [id, t] : GroupController::GetPlayersTickets()) table[id] = {t.common, t.golden};
      return table;
    });
  }

  // Ann invites Bob by message and he accepts from his pop-up.
  void FormEventParty() {
    InviteToEvent(0, 1, true, eventNumber);
    ASSERT_TRUE(RunUntilIn(1, [&] { return popups[1]->isShown(); }));
    Accept(1);
    ASSERT_TRUE(social.RunUntil([&] {
      return Members(0) == Ids{ids[0], ids[1]} && Members(1) == Ids{ids[0], ids[1]};
    }));
  }

  int eventNumber = 0;
  social::GroupInvitePanel* popups[3] = {};
  Heard heard[3];
};

TEST_F(EventPartyTest, TheLeaderInvitesByMessageAndByLinkBothJoinShareTicketsAndFollowHerStart) {
  social.AddRealtime(testing_support::LossyLink());
  InviteToEvent(0, 1, true, eventNumber);
  InviteToEvent(0, 2, false, eventNumber);
  social.In(0, [&] {
    const auto& waiting = GroupController::GetWaitingPlayers();
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].id, ids[1]);
    EXPECT_FLOAT_EQ(waiting[0].wait, 12.0f);
    EXPECT_EQ(waiting[1].id, ids[2]);
    EXPECT_FLOAT_EQ(waiting[1].wait, 120.0f);
  });
  const std::string shared = social.In(0, [] { return services::ShareSheet::Get().shared().back().body; });
  const std::string address = shared.substr(shared.find('\n') + 1);
  const std::string data = ids[0] + ":invite_event:Ann:" + std::to_string(eventNumber) + ":" +
                           social.In(0, [] { return backend::GameVersion::GetFake(); });
  EXPECT_EQ(address, "https://velmora.game/links/vlm_invite_party.html?data=" + social::DeeplinkManager::Encode(data));

  // Bob's pop-up shows Ann's invitation to the event; accepting opens its start on his side.
  ASSERT_TRUE(RunUntilIn(1, [&] { return popups[1]->isShown(); }));
  ASSERT_EQ(heard[1].invites.size(), 1u);
  EXPECT_EQ(heard[1].invites[0].id, ids[0]);
  EXPECT_EQ(heard[1].invites[0].name, "Ann");
  EXPECT_EQ(popups[1]->eventNumber(), eventNumber);
  Accept(1);
  ASSERT_TRUE(social.RunUntil([&] { return Members(0) == Ids{ids[0], ids[1]} && Members(1) == Ids{ids[0], ids[1]}; }));
  // Ann's tickets reach both as the party forms.
  for (int i : {0, 1}) {
    ASSERT_TRUE(social.RunUntil([&] { return TicketsOf(i) == Tickets{{ids[0], {2, 1}}}; })) << "client " << i;
  }
  social.In(1, [&] {
    EXPECT_EQ(heard[1].plays, (std::vector<int>{eventNumber, eventNumber})) << "on accepting and on the member list";
    EXPECT_EQ(heard[1].plainAccepts, 0);
    EXPECT_FALSE(GroupController::eventData());
    ASSERT_TRUE(events::GameEventsManager::Get().currentEventData());
    EXPECT_EQ(events::GameEventsManager::Get().currentEventData()->eventNumber, eventNumber);
  });

  // Cid opens Ann's link: at the next store-ready in his menu the same pop-up asks him.
  social.In(2, [&] { services::AppLinks::Get().Activate(address); });
  social.In(2, [] { party_tests::PublishIn<core::LoginNetPrefsReadyEvent>(); });
  ASSERT_TRUE(RunUntilIn(2, [&] { return popups[2]->isShown(); }));
  EXPECT_EQ(popups[2]->eventNumber(), eventNumber);
  EXPECT_NE(social.In(2, [&] { return popups[2]->description()->text(); }).find("Ann"), std::string::npos);
  EXPECT_TRUE(social.In(2, [] { return social::DeeplinkManager::GroupInviteData().empty(); }));
  Accept(2);
  const Ids three{ids[0], ids[1], ids[2]};
  ASSERT_TRUE(social.RunUntil([&] { return Members(0) == three && Members(1) == three && Members(2) == three; }));

  // Each member's start panel tells its own counts; every member ends with the whole table.
  social.In(1, [] {
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventTicketsUpdateEvent>().Publish({0, 0});
  });
  social.In(2, [] {
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventTicketsUpdateEvent>().Publish({3, 1});
  });
  const Tickets all{{ids[0], {2, 1}}, {ids[1], {0, 0}}, {ids[2], {3, 1}}};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(social.RunUntil([&] { return TicketsOf(i) == all; })) << "client " << i;

  // Ann's run is in its room on "us": both members take her region and are told to start.
  social.In(0, [] {
    auto* network = engine::Singleton<net::PhotonNetworkManager>::Get();
    network->UseRegion("us");
    network->TryConnect();
  });
  ASSERT_TRUE(
      social.RunUntil([&] { return social.In(0, [] { return realtime::RealtimeClient::Get().insideLobby(); }); }));
  social.In(0, [] { party_tests::PublishIn<social::OnGameEventGroupLeaderStartPlayEvent>(); });
  ASSERT_TRUE(social.RunUntil([&] { return heard[1].starts == 1 && heard[2].starts == 1; }));
  for (int i : {1, 2}) {
    social.In(i, [] { engine::Singleton<net::PhotonNetworkManager>::Get()->TryConnect(); });
    ASSERT_TRUE(
        social.RunUntil([&] { return social.In(i, [] { return realtime::RealtimeClient::Get().insideLobby(); }); }));
    EXPECT_EQ(social.In(i, [] { return realtime::RealtimeClient::Get().region(); }), "us") << "client " << i;
  }
  EXPECT_EQ(heard[0].starts, 0) << "the leader's own command starts nothing on her";
}

// Cid is Ann's friend but no member of her party with Bob.
TEST_F(EventPartyTest, EventCommandsFromSendersOutsideTheirRoleChangeNothing) {
  FormEventParty();
  ASSERT_TRUE(social.RunUntil([&] { return TicketsOf(1) == Tickets{{ids[0], {2, 1}}}; }));
  testing_support::LogRecord annLog(social.client(0));
  testing_support::LogRecord bobLog(social.client(1));
  const testing_support::LogRecord* logs[2] = {&annLog, &bobLog};
  struct Case {
    int from;
    int to;
    const char* command;
    const char* data;
    const char* wanted;
  };
  const Case refused[] = {
      {2, 0, "invite_event_accept", "", "an account this player's invitation waits for"},
      {2, 1, "game_event_start_play", "us", "the party's leader"},
      {1, 0, "game_event_start_play", "us", "the party's leader"},
      {2, 0, "update_event_tickets", "9+9", "a party member"},
  };
  for (const Case& c : refused) {
    social.In(c.from, [&] { CentrifugeManager::SendCommand(ids[c.to], c.command, c.data); });
    const std::string line =
        std::string("Messaging: refused \"") + c.command + "\" from " + ids[c.from] + ", who is not " + c.wanted;
    ASSERT_TRUE(social.RunUntil([&] { return logs[c.to]->Count(line) == 1; })) << line;
  }
  // A member's malformed counts are dropped whole.
  social.In(1, [&] { CentrifugeManager::SendCommand(ids[0], "update_event_tickets", "x+1"); });
  ASSERT_TRUE(social.RunUntil(
      [&] { return annLog.Count("GroupController: malformed tickets \"x+1\" from " + ids[1] + " are ignored") == 1; }));
  // An event invitation to a member is no invitation; the refusal that follows it on the same
  // channel shows it has arrived.
  social.In(2, [&] {
    const std::string version = backend::GameVersion::GetFake();
    CentrifugeManager::SendCommand(ids[1], "invite_event", "Cid+" + version + "+" + std::to_string(eventNumber));
    CentrifugeManager::SendCommand(ids[1], "exclude");
  });
  ASSERT_TRUE(social.RunUntil([&] {
    return bobLog.Count("Messaging: refused \"exclude\" from " + ids[2] + ", who is not the party's leader") == 1;
  }));
  EXPECT_TRUE(heard[1].invites.size() == 1 && heard[1].invites[0].id == ids[0]);
  const Ids two{ids[0], ids[1]};
  EXPECT_EQ(Members(0), two);
  EXPECT_EQ(Members(1), two);
  EXPECT_EQ(TicketsOf(0), (Tickets{{ids[0], {2, 1}}}));
  EXPECT_EQ(heard[0].starts + heard[1].starts, 0);
}

// Cid is in no party; Ann's pending invitation makes her an account whose answers he may send.
TEST_F(EventPartyTest, EventInvitationsHeOughtNotAnswerAreIgnoredOrDeclined) {
  testing_support::LogRecord cidLog(social.client(2));
  const std::string version = social.In(0, [] { return backend::GameVersion::GetFake(); });
  const std::string number = std::to_string(eventNumber);
  const char* const ignored[] = {"Ann+", "Ann+1.0.0+x", "Ann"};
  for (const char* data : ignored) {
    social.In(0, [&] { CentrifugeManager::SendCommand(ids[2], "invite_event", data); });
    const std::string line = std::string("GroupController: a malformed event invitation \"") + data + "\" is ignored";
    ASSERT_TRUE(social.RunUntil([&] { return cidLog.Count(line) == 1; })) << line;
  }
  // A link whose event number is no number, or that lacks a field, is dropped.
  for (const std::string& link : {ids[0] + ":invite_event:Ann:x:" + version, ids[0] + ":invite_event:Ann:" + number}) {
    social.In(2, [&] {
      services::AppLinks::Get().Activate("velmora://open?data=" + social::DeeplinkManager::Encode(link));
      party_tests::PublishIn<core::LoginNetPrefsReadyEvent>();
    });
    ASSERT_TRUE(RunUntilIn(2, [] { return social::DeeplinkManager::GroupInviteData().empty(); })) << link;
  }
  EXPECT_EQ(cidLog.Count("Invite link: malformed data is ignored"), 2);

  // An event he doesn't have is declined at once; Ann's invitation ends long before its 12 s.
  InviteToEvent(0, 2, true, 999);
  ASSERT_TRUE(RunUntilIn(2, [&] { return heard[2].invites.size() == 1; }));
  ASSERT_TRUE(RunUntilIn(
      0, [] { return GroupController::GetWaitingPlayers().empty(); }, 3.0));
  EXPECT_FALSE(social.In(2, [&] { return popups[2]->isShown(); }));

  // An inviter on an older version hears so.
  InviteToEvent(0, 2, true, eventNumber);
  ASSERT_TRUE(RunUntilIn(2, [&] { return popups[2]->isShown(); }));
  social.In(0, [&] { CentrifugeManager::SendCommand(ids[2], "invite_event", "Ann+0.0.1+" + number); });
  ASSERT_TRUE(RunUntilIn(0, [&] { return !fails[0].empty(); }));
  EXPECT_EQ(fails[0], (std::vector<party_tests::Answer>{{"ownLowVersion", ""}}));

  // With the last stand locked nothing is shown, even from a proper invitation.
  social.In(2, [&] {
    popups[2]->transform().Find("content/closeButton")->gameObject().GetComponent<engine::Button>()->Press();
  });
  ASSERT_TRUE(RunUntilIn(0, [] { return GroupController::GetWaitingPlayers().empty(); }));
  // A fresh account's mode, never unlocked.
  social.In(2, [] { engine::Destroy(eventmodes::LastStandGameEvent::Get()->gameObject()); });
  social.world.RunFor(0.1);
  social.In(2, [] {
    backend::NetworkPrefs::SetInt(eventmodes::LastStandGameEvent::kUnlockedKey, 0);
    engine::GameObject::Create("Modes").AddComponent<eventmodes::LastStandGameEvent>();
  });
  const std::size_t before = heard[2].invites.size();
  social.In(0, [&] { CentrifugeManager::SendCommand(ids[2], "invite_event", "Ann+" + version + "+" + number); });
  ASSERT_TRUE(social.RunUntil([&] {
    return cidLog.Count("GroupController: an event invitation is ignored while the last stand is locked") == 1;
  }));
  EXPECT_EQ(heard[2].invites.size(), before);
  EXPECT_FALSE(social.In(2, [&] { return popups[2]->isShown(); }));
}

// Ann withdraws her event invitation while Bob's pop-up shows it, so his accept forms nothing; a
// plain invitation from Cid that he accepts next is answered as a plain one.
TEST_F(EventPartyTest, AnEventAcceptThatFormedNothingLeavesALaterPlainInvitationPlain) {
  InviteToEvent(0, 1, true, eventNumber);
  ASSERT_TRUE(RunUntilIn(1, [&] { return popups[1]->isShown(); }));
  social.In(
      0, [&] { core::GlobalEventManager::Get().GetEvent<social::OnCancelPlayerInviteClickEvent>().Publish(ids[1]); });
  Accept(1);
  social.world.RunFor(1.0);
  EXPECT_TRUE(Members(0).empty());
  const std::vector<int> plays = heard[1].plays;

  SendInvite(2, 1);
  ASSERT_TRUE(RunUntilIn(1, [&] { return popups[1]->isShown() && popups[1]->senderID() == ids[2]; }));
  Accept(1);
  ASSERT_TRUE(social.RunUntil([&] { return Members(1) == Ids{ids[2], ids[1]}; }));
  EXPECT_EQ(heard[1].plainAccepts, 1);
  EXPECT_EQ(heard[1].plays, plays) << "no event start opens for a plain party";
  EXPECT_TRUE(TicketsOf(2).empty());
}

}  // namespace event_party_tests
