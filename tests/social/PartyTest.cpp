/*
 * Takes parties through their life on three clients: invitation, acceptance, lapse, refusal of
 * commands from the wrong sender, invitation by link, and a run in a shared realtime room.
 * PartyTest supplies the friends and messaging, and PartyRunTest adds the realtime service and the
 * steps that bring Ann and Bob into one room. Tests act through the events that the menus publish
 * or send raw commands to imitate a misplaced sender. They then wait on the receiving client's
 * state or log, and use a fixed run of time where nothing should happen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "services/AppLinks.h"
#include "services/ShareSheet.h"
#include "src/backend/config/GameVersion.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/dungeon/Room.h"
#include "src/items/CharacterStats.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"
#include "src/run/GameStartController.h"
#include "src/run/GameStartEvents.h"
#include "src/social/DeeplinkManager.h"
#include "src/social/GroupController.h"
#include "src/social/GroupEvents.h"
#include "src/social/friends/FriendsController.h"
#include "src/social/messaging/CentrifugeManager.h"
#include "src/ui/MainMenuControler.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/menu/VersionMismatchPanel.h"
#include "tests/support/BackendScene.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"
#include "tests/social/PartyFixture.h"
#include "tests/support/SocialWorld.h"

namespace party_tests {

TEST_F(PartyTest, AnAcceptedInvitationMakesThePartyAndPendingOnesLapseAtTheirTime) {
  SendInvite(0, 1);
  // Read before the world runs on, so the end time can be compared with it exactly: 12 seconds
  // later.
  const float sent = social.In(0, [] { return engine::Time::time(); });
  social.In(0, [&] {
    ASSERT_EQ(GroupController::GetWaitingPlayers().size(), 1u);
    EXPECT_FLOAT_EQ(GroupController::GetWaitingPlayers()[0].endTime - sent, 12.0f);
  });
  ASSERT_TRUE(RunUntilIn(1, [&] { return !invites[1].empty(); }));
  EXPECT_EQ(invites[1], (std::vector<Answer>{{ids[0], "Ann"}}));

  // A member list from anyone but the accepted inviter is no party.
  const std::string list = ids[2] + "->Cid, 1, 0, 0+" + ids[1] + "->Bob, 1, 0, 0";
  // Written in the older text form with Cid as leader. It is readable, so only its sender can be
  // the reason to ignore it.
  social.In(2, [&] { CentrifugeManager::SendCommand(ids[1], "update_group", list); });
  // Nothing is expected to change, so there is no condition to wait for, only time for the command
  // to arrive.
  social.world.RunFor(1.0);
  EXPECT_TRUE(Members(1).empty());

  // Ann was in hard mode: her party plays adventure, and her menu's mode panels hear of it.
  struct Heard {
    int count = 0;
    void On() { ++count; }
  } annAdventure;
  social.In(0, [&] {
    run::GameModeController::SetHardMode();
    core::GlobalEventManager::Get().GetEvent<ui::OnAdventureButtonClickEvent>().Subscribe(&annAdventure, &Heard::On);
  });
  social.In(1, [&] { GroupController::AcceptInvite(ids[0]); });
  // Bob learns of the party from the list Ann sends once she has his answer. When he has it, Ann's
  // own list is ready to check.
  ASSERT_TRUE(social.RunUntil([&] { return Members(1) == Ids{ids[0], ids[1]}; }));
  EXPECT_EQ(Members(0), (Ids{ids[0], ids[1]}));
  social.In(0, [&] {
    // annAdventure lives on this test's stack while the client goes on running, so the
    // subscription has to end here.
    core::GlobalEventManager::Get().GetEvent<ui::OnAdventureButtonClickEvent>().Unsubscribe(&annAdventure, &Heard::On);
    EXPECT_EQ(run::GameModeController::GetMode(), run::GameModeType::adventure);
  });
  EXPECT_EQ(annAdventure.count, 1);
  // The accepted invitation is no longer pending, which frees its place.
  EXPECT_TRUE(Pending(0).empty());
  social.In(1, [&] {
    EXPECT_FALSE(GroupController::IsLeader());
    EXPECT_EQ(GroupController::GetLeaderID(), ids[0]);
    EXPECT_EQ(GroupController::GetOtherPlayers(), Ids{ids[0]});
  });

  // Bob's next world reaches his leader's table.
  social.In(1, [] { core::WorldsData::SetWorldNumber(4); });
  ASSERT_TRUE(RunUntilIn(0, [&] {
    const auto& maps = GroupController::GetPartyStats().maps();
    // The count check comes first because at() throws for a member who has no row yet.
    return maps.count(ids[1]) && maps.at(ids[1]).normal == 4;
  }));
  // The lowest map leads: Ann's 0 against Bob's 4 gives 0.
  EXPECT_EQ(social.In(0, [] { return GroupController::GetMaxNormalMapNumber(); }), 0) << "Ann is still on her first world";

  // A member's list and the stranger's are both refused while Bob follows Ann.
  social.In(2, [&] { CentrifugeManager::SendCommand(ids[1], "update_group", list); });
  social.In(1, [&] { CentrifugeManager::SendCommand(ids[1], "update_group", list); });

  // Of these three invitations only Cid's is kept: Bob is already a member, and "dee" finds the
  // last place taken by Cid's pending one.
  SendInvite(0, 2);
  SendInvite(0, 1);
  social.In(0, [] {
    core::GlobalEventManager::Get().GetEvent<social::OnInvitePlayerToGroupClickEvent>().Publish(
        std::make_pair(std::string("dee"), true));
  });
  EXPECT_EQ(Pending(0), Ids{ids[2]}) << "one member and one invitation fill the party";
  const float cidSent = social.In(0, [] { return engine::Time::time(); });
  ASSERT_TRUE(RunUntilIn(2, [&] { return !invites[2].empty(); }));
  // Still the old party, so the two lists sent to Bob above had no effect.
  EXPECT_EQ(Members(1), (Ids{ids[0], ids[1]}));
  // Checks on both sides of the 12 seconds: at 11.5 the invitation still holds its place, and by
  // 12.1 it has lapsed.
  ASSERT_TRUE(RunUntilIn(0, [&] { return engine::Time::time() >= cidSent + 11.5f; }, 20.0));
  EXPECT_EQ(Pending(0), Ids{ids[2]});
  ASSERT_TRUE(RunUntilIn(0, [&] { return engine::Time::time() >= cidSent + 12.1f; }));
  EXPECT_TRUE(Pending(0).empty());
  EXPECT_EQ(Members(0), (Ids{ids[0], ids[1]}));
}

TEST_F(PartyTest, InvitationsOfAnotherVersionAreAnsweredWithWhoseIsOlder) {
  ui::VersionMismatchPanel* window = nullptr;
  // The panel belongs to Cid, because the answer about versions goes back to the player who
  // invited.
  social.In(2, [&] { window = &testing_support::InstantiatePanel<ui::VersionMismatchPanel>("VersionMismatchPanel"); });
  // Cid's invitation makes Ann an account Cid waits for; Ann then answers raw invitations.
  SendInvite(2, 0);
  ASSERT_TRUE(RunUntilIn(0, [&] { return !invites[0].empty(); }));
  social.In(2, [&] {
    // The fields are name and version. 0.9.9 is below Ann's version and 1.0.1 above it, so Cid
    // hears once that his own is older and once that Ann's is. The last invitation has no version
    // field.
    CentrifugeManager::SendCommand(ids[0], "invite", "Cid+0.9.9");
    CentrifugeManager::SendCommand(ids[0], "invite", "Cid+1.0.1");
    CentrifugeManager::SendCommand(ids[0], "invite", "Cid");
  });
  ASSERT_TRUE(RunUntilIn(2, [&] { return fails[2].size() == 2; }));
  // Sorted so that the order in which the two answers arrive does not matter.
  std::sort(fails[2].begin(), fails[2].end());
  EXPECT_EQ(fails[2], (std::vector<Answer>{{"ownLowVersion", ""}, {"playerLowVersion", "Ann"}}));
  // The one recorded is the ordinary invitation from the start; none of the raw ones was shown to
  // Ann.
  EXPECT_EQ(invites[0].size(), 1u) << "a one-field invitation is ignored";
  social.In(2, [&] {
    EXPECT_TRUE(window->isShown());
    EXPECT_NE(window->description()->text().find("Ann"), std::string::npos);
  });
  // Leaves time for a third answer, which the one-field invitation must not cause.
  social.world.RunFor(0.5);
  EXPECT_EQ(fails[2].size(), 2u);
}

// Cid is Ann's friend but no member of her party with Bob.
TEST_F(PartyTest, PartyCommandsFromSendersOutsideTheirRoleChangeNothing) {
  FormParty();
  testing_support::LogRecord annLog(social.client(0));
  testing_support::LogRecord bobLog(social.client(1));
  // Indexed by the receiving client, which is 0 or 1 in every row below.
  const testing_support::LogRecord* logs[2] = {&annLog, &bobLog};
  struct Case {
    int from;
    int to;
    const char* command;
    const char* data;
    // The end of the expected log line, which names the role the sender lacks.
    const char* wanted;
  };
  // Bob's "disband" is refused although he is a member, so for that command membership is not
  // enough. The other rows come from Cid, who is outside the party.
  const Case refused[] = {
      {2, 0, "invite_accept", "1+0", "an account this player's invitation waits for"},
      {2, 0, "leave", "", "a party member"},
      {2, 0, "IN_RUN", "", "a party member"},
      {1, 0, "disband", "", "the party's leader"},
      {2, 1, "exclude", "", "the party's leader"},
  };
  for (const Case& c : refused) {
    social.In(c.from, [&] { CentrifugeManager::SendCommand(ids[c.to], c.command, c.data); });
    const std::string line =
        std::string("Messaging: refused \"") + c.command + "\" from " + ids[c.from] + ", who is not " + c.wanted;
    // Waiting for the refusal proves that the command arrived, so the unchanged party below is not
    // just a matter of timing.
    ASSERT_TRUE(social.RunUntil([&] { return logs[c.to]->Count(line) == 1; })) << line;
  }
  const Ids two{ids[0], ids[1]};
  EXPECT_EQ(Members(0), two);
  EXPECT_EQ(Members(1), two);
  // Cid's "IN_RUN" was not counted as a member in a run.
  EXPECT_EQ(social.In(0, [] { return GroupController::GetPlayersInGame(); }), 0);
}

// The leader's numbers in "start" go under the account that sent it, whatever its last field names.
TEST_F(PartyTest, AStartsLastFieldCannotPutTheLeadersNumbersOnAMember) {
  FormParty();
  // The last field names Bob, though Ann is the sender. The 5000 is the health that must end up in
  // Ann's row.
  social.In(0, [&] { CentrifugeManager::SendCommand(ids[1], "start", "group_room_x+1+eu+0+3+2+5000+70+" + ids[1]); });
  ASSERT_TRUE(RunUntilIn(1, [&] { return GroupController::GetPartyStats().stats().count(ids[0]) > 0; }));
  social.In(1, [&] {
    const auto& stats = GroupController::GetPartyStats().stats();
    EXPECT_EQ(stats.at(ids[0]).health, 5000);
    // Bob's row still holds his own hero's health.
    EXPECT_EQ(stats.at(ids[1]).health, items::CharacterStats::GetHealth());
  });
}

// One minor step weighs as much as ten patch steps, so 1.2.10 and 1.3.0 give the same number. Text
// without three numeric parts gives no number.
TEST(PartyVersions, NumbersWeighMajorMinorAndPatch) {
  EXPECT_LT(*GroupController::VersionNumber("1.2.3"), *GroupController::VersionNumber("1.3.0"));
  EXPECT_EQ(*GroupController::VersionNumber("1.2.10"), *GroupController::VersionNumber("1.3.0"));
  EXPECT_FALSE(GroupController::VersionNumber("1.2"));
  EXPECT_FALSE(GroupController::VersionNumber("1.x.0"));
}

TEST_F(PartyTest, AnOfflineFriendsLinkOpensTheInvitationAndItsAcceptJoins) {
  social.In(2, [] { engine::GameObject::Create("MainMenu").AddComponent<ui::MainMenuControler>(); });
  // The friend is offline, so the invitation is shared as a link and waits 120 seconds, not 12.
  SendInvite(0, 2, false);
  social.In(0, [&] {
    ASSERT_EQ(GroupController::GetWaitingPlayers().size(), 1u);
    EXPECT_FLOAT_EQ(GroupController::GetWaitingPlayers()[0].wait, 120.0f);
  });
  const std::string shared = social.In(0, [] { return services::ShareSheet::Get().shared().back().body; });
  // The shared text ends with the address on a line of its own, so everything after the first line
  // break is taken.
  const std::string address = shared.substr(shared.find('\n') + 1);
  // The link carries the inviter's id, the word "invite", the inviter's name and the game version,
  // joined by colons.
  const std::string data = ids[0] + ":invite:Ann:" + social.In(0, [] { return backend::GameVersion::GetFake(); });
  EXPECT_EQ(address, "https://velmora.game/links/vlm_invite_party.html?data=" + social::DeeplinkManager::Encode(data));
  // The expected address above is built with Encode itself, so this checks separately that the
  // colons are really escaped.
  EXPECT_NE(address.find("%3Ainvite%3AAnn%3A"), std::string::npos);

  social.In(2, [&] { services::AppLinks::Get().Activate(address); });
  social.world.RunFor(0.5);
  EXPECT_TRUE(invites[2].empty()) << "the link waits for the store";
  // The store's ready event releases the link that was held back until now.
  social.In(2, [] { PublishIn<core::LoginNetPrefsReadyEvent>(); });
  ASSERT_TRUE(RunUntilIn(2, [&] { return !invites[2].empty(); }));
  EXPECT_EQ(invites[2], (std::vector<Answer>{{ids[0], "Ann"}}));
  // The held data is cleared once used, so a later ready event finds nothing to open again.
  EXPECT_TRUE(social.In(2, [] { return social::DeeplinkManager::GroupInviteData().empty(); }));
  EXPECT_TRUE(Members(0).empty()) << "the link answers nothing by itself";

  social.In(2, [&] { GroupController::AcceptInvite(ids[0]); });
  ASSERT_TRUE(social.RunUntil([&] { return Members(0) == Ids{ids[0], ids[2]} && Members(2) == Ids{ids[0], ids[2]}; }));
}

// A nickname kept from before the name rule still reaches every member in its list.
TEST_F(PartyTest, ALeadersNicknameWithTheOldListsSeparatorsLeavesTheMembersListReadable) {
  FormParty();
  // A third member is needed so that one can leave and a party still remains to receive a new
  // list.
  SendInvite(0, 2);
  ASSERT_TRUE(RunUntilIn(2, [&] { return !invites[2].empty(); }));
  social.In(2, [&] { GroupController::AcceptInvite(ids[0]); });
  const Ids three{ids[0], ids[1], ids[2]};
  ASSERT_TRUE(social.RunUntil([&] { return Members(1) == three && Members(2) == three; }));

  // The name contains the plus sign, comma, bar and arrow that the older list form or the commands
  // use as separators.
  social.In(0, [] { backend::NetworkPrefs::SetString("PlayerName", "A+n, n|a->b"); });
  // Cid's leaving makes Ann send a new list, the first to carry the new name. Bob dropping Cid
  // shows that he could read it.
  social.In(2, [&] { core::GlobalEventManager::Get().GetEvent<social::OnLeaveFromGroupClickEvent>().Publish(ids[2]); });
  ASSERT_TRUE(RunUntilIn(0, [&] { return GroupController::GetPlayers() == Ids{ids[0], ids[1]}; }));
  EXPECT_TRUE(social.RunUntil([&] { return Members(1) == Ids{ids[0], ids[1]}; }));
}

// The party with the realtime service over a lossy link, and the menu's run start on Bob.
class PartyRunTest : public PartyTest {
 protected:
  // The realtime service is added once the party fixture is ready. Only Bob gets a
  // GameStartController, since he is the one who must follow a start; Ann joins her room directly.
  void SetUp() override {
    PartyTest::SetUp();
    social.AddRealtime(testing_support::LossyLink());
    social.In(1, [] { engine::GameObject::Create("Start").AddComponent<run::GameStartController>(); });
    for (int i = 0; i < 2; ++i) {
      social.In(i, [] { engine::Singleton<net::PhotonNetworkManager>::Get()->TryConnect(); });
    }
    ASSERT_TRUE(social.RunUntil([&] { return Client(0).insideLobby() && Client(1).insideLobby(); }));
  }

  // The realtime client that belongs to game client i, so both ends of the same room can be
  // inspected.
  realtime::RealtimeClient& Client(int i) { return social.client(i).Static<realtime::RealtimeClient>(); }

  // Ann leads Bob into her run room, which her level opens; each tells the room its account id as
  // the run's director does.
  void StartRun() {
    // Ann must be inside the room before she announces it, as the announcement is what leads Bob
    // to it.
    social.In(0, [] { engine::Singleton<net::PhotonNetworkManager>::Get()->JoinRoom("level_1"); });
    ASSERT_TRUE(social.RunUntil([&] { return Client(0).inRoom(); }));
    social.In(0, [] { PublishIn<run::OnLeaderCreateRoomEvent>(); });
    // Each has handled the start, Ann her own, and sent the stats it takes from it.
    for (int i : {0, 1}) ASSERT_TRUE(RunUntilIn(i, [] { return GroupController::GetCastSpeed() > 0; }));
  }

  void OpenRoom() {
    // Bob gets into the room only after Ann's level has created its Room.
    social.In(0, [] { engine::GameObject::Create("Room").AddComponent<dungeon::Room>(); });
    ASSERT_TRUE(social.RunUntil([&] { return Client(1).inRoom(); }, 20.0));
    for (int i = 0; i < 2; ++i) {
      social.In(i, [&, i] {
        net::PhotonPlayerExtensions::Set<std::string>(*Client(i).localPlayer(), net::PlayerProperty::AccountID, ids[i]);
      });
    }
    // Each must see the other's id through the realtime service; having set it locally is not
    // enough.
    ASSERT_TRUE(social.RunUntil([&] {
      return net::PhotonPlayerExtensions::Get<std::string>(Client(1).FindPlayer(Client(0).localActorNumber()),
                                                           net::PlayerProperty::AccountID) == ids[0] &&
             net::PhotonPlayerExtensions::Get<std::string>(Client(0).FindPlayer(Client(1).localActorNumber()),
                                                           net::PlayerProperty::AccountID) == ids[1];
    }));
  }

  // Gives -1 when the property is missing or not a float, so a test can wait for a value above 0.
  float RoomFloat(int i, const char* key) {
    const engine::Value* v = realtime::Properties::Find(Client(i).roomProperties(), std::string(key));
    return v && v->as<float>() ? *v->as<float>() : -1.0f;
  }
};

TEST_F(PartyRunTest, TheMemberFollowsTheLeaderIntoHerRoomOnHerWorldWithTheMixedPartysNumbers) {
  // Ann has reached world 3 but plays on 2, while Bob plays on 0. After the start Bob must be on
  // 2, the world the leader plays on and not the furthest she has reached.
  social.In(0, [] {
    core::WorldsData::SetWorldNumber(3);
    core::WorldsData::SetCurrentWorldNumber(2);
  });
  social.In(1, [] {
    core::WorldsData::SetWorldNumber(2);
    core::WorldsData::SetCurrentWorldNumber(0);
  });
  FormParty();
  StartRun();
  EXPECT_EQ(social.In(1, [] { return core::WorldsData::GetCurrentWorldNumber(); }), 2);

  // The heroes' stats as each member sends them on the start.
  social.In(0, [&] {
    // Each player sends the same numbers to both members, the sender included, so both clients end
    // up with the same table and replace the stats sent at the start.
    for (int i : {0, 1}) CentrifugeManager::SendCommand(ids[i], "send_hero_stats", "3000+150");
  });
  social.In(1, [&] {
    for (int i : {0, 1}) CentrifugeManager::SendCommand(ids[i], "send_hero_stats", "1000+50");
  });
  for (int i : {0, 1}) {
    ASSERT_TRUE(RunUntilIn(i, [&] {
      const auto& stats = GroupController::GetPartyStats().stats();
      return stats.count(ids[0]) && stats.at(ids[0]).health == 3000 && stats.count(ids[1]) &&
             stats.at(ids[1]).health == 1000;
    }));
    social.In(i, [] {
      // The averages of the two heroes: (3000 + 1000) / 2 = 2000 and (150 + 50) / 2 = 100.
      EXPECT_EQ(GroupController::GetPlayerHealth(), 2000);
      EXPECT_FLOAT_EQ(GroupController::GetPlayerDPS(), 100.0f);
    });
  }

  OpenRoom();
  EXPECT_EQ(Client(1).roomName(), Client(0).roomName());
  const engine::Value* level = realtime::Properties::Find(Client(1).roomProperties(), std::string("levelName"));
  ASSERT_TRUE(level && level->as<std::string>());
  // The level's name is built from the leader's account id.
  EXPECT_EQ(*level->as<std::string>(), "room_" + ids[0]);
  ASSERT_TRUE(social.RunUntil([&] { return RoomFloat(1, "mobHPCoef") > 0; }));
  // Strongest over weakest: 3000 / 1000 for health and 150 / 50 for damage, both 3.
  EXPECT_FLOAT_EQ(RoomFloat(1, "mobHPCoef"), 3.0f);
  EXPECT_FLOAT_EQ(RoomFloat(1, "mobDamageCoef"), 3.0f);

  // Bob leaves: Ann is a lone leader, and both wait for the store outside the run to reset.
  social.In(1, [&] { core::GlobalEventManager::Get().GetEvent<social::OnLeaveFromGroupClickEvent>().Publish(ids[1]); });
  ASSERT_TRUE(RunUntilIn(0, [] { return GroupController::GetPlayers().empty(); }));
  EXPECT_TRUE(social.In(0, [] { return GroupController::isInGroup(); })) << "in a room the reset waits";
  for (int i : {0, 1}) {
    // The store's ready event is what ends the waiting reset, so each client leaves the party
    // right after it.
    social.In(i, [] { PublishIn<core::LoginNetPrefsReadyEvent>(); });
    EXPECT_FALSE(social.In(i, [] { return GroupController::isInGroup(); }));
  }
}

TEST_F(PartyRunTest, TheLeaderDroppingOutOfTheRoomMakesTheMemberLeave) {
  FormParty();
  StartRun();
  OpenRoom();
  // Leaves through the realtime client alone and sends no party command, so Bob can notice only by
  // the player count of his room.
  social.In(0, [&] { Client(0).LeaveRoom(); });
  ASSERT_TRUE(social.RunUntil([&] { return Client(1).playerCount() == 1; }));
  // Gives Bob time to react; his party must still be there afterwards.
  social.world.RunFor(0.5);
  EXPECT_TRUE(social.In(1, [] { return GroupController::isInGroup(); })) << "the reset waits for the lobby";
  social.In(1, [] { PublishIn<core::LoginNetPrefsReadyEvent>(); });
  EXPECT_FALSE(social.In(1, [] { return GroupController::isInGroup(); }));
  // Ann had only Bob, and his "leave" reached her.
  ASSERT_TRUE(RunUntilIn(0, [] { return GroupController::GetPlayers().empty(); }));
}

}  // namespace party_tests
