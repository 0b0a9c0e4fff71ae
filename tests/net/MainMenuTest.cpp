/*
 * Drives the main menus of simulated clients through login, room search, party start and
 * connection, and checks what the rest of the game sees of them. The tests run code inside one
 * client's context with f.In, step the shared world until traffic and scene loads have settled,
 * then read the outcome from the client that matters. Many calls go through the installed HubMenu
 * and HubScreens hooks, so the hooks are covered along with the menu. Login calls the atlas that
 * MakeMenu creates, so MakeMenu has to come first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <memory>
#include <vector>

#include "engine/Context.h"
#include "engine/DateTime.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "realtime/Properties.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/AtlasController.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/net/rooms/HubMenu.h"
#include "src/net/rooms/HubScreens.h"
#include "src/social/NameEntryEvents.h"
#include "src/ui/DifficultSelect.h"
#include "src/ui/MainMenuControler.h"
#include "src/ui/MainUI.h"
#include "src/ui/SceneMenuForHub.h"
#include "src/ui/panels/SteamAuthPanelController.h"
#include "src/run/OnRequestFinishedEvent.h"
#include "services/AnalyticsSdk.h"
#include "src/heroes/HeroesMap.h"
#include "src/perks/GenetatedHero.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroManager.h"
#include "tests/net/HubFixture.h"
#include "tests/support/BackendScene.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace net_tests {
namespace {

// The menu's play controls from their layout, and the atlas that loads the cards on login; the
// atlas is kept across scenes, and a later copy goes.
ui::MainMenuControler& MakeMenu() {
  auto& menu = testing_support::InstantiatePanel<ui::MainMenuControler>("PlayControls");
  engine::GameObject::Create("Atlas").AddComponent<heroes::AtlasController>();
  return menu;
}

ui::MainMenuControler& Menu(HubFixture& f, int i) { return *f.In(i, [] { return engine::Singleton<ui::MainMenuControler>::Get(); }); }

// What the hub reaches of the menu and the screens: whatever is installed now.
net::HubMenu& HubMenu() { return engine::Installed<net::HubMenu>::Get(); }
net::HubScreens& HubScreens() { return engine::Installed<net::HubScreens>::Get(); }

// The login, then the atlas's loading of the cards that the name entry starts.
void Login() {
  // Acts on whichever client's context is current, so it belongs inside f.In. One call counts as
  // one menu opening: two calls in a process bring StartCount from 0 to 2.
  core::GlobalEventManager::Get().GetEvent<core::LoginEvent>().Publish();
  heroes::AtlasController::Get()->OnLoginNameEntered();
}

std::string ActiveScene(HubFixture& f, int i) {
  return f.In(i, [] { return engine::SceneManager::Get().GetActiveScene().name; });
}

// Every client in its menu, logged in with skill 10, alone, with a "Generated" scene to go to.
void PrepareMenus(HubFixture& f) {
  f.ConnectAll();
  for (int i = 0; i < 3; ++i) {
    f.In(i, [&] {
      f.ctx(i).scenes().AddToBuild("Generated", [](engine::Scene&) {});
      // Stored ahead of Login, because the cards load that Login starts is what passes GuildLevel
      // to the searcher as its skill.
      backend::NetworkPrefs::SetInt("GuildLevel", 10);
      f.group(i).SetSingleMode();
      MakeMenu();
      Login();
    });
  }
}

// Client 0 makes the searcher room, the others join it.
void FillSearcherRoom(HubFixture& f) {
  // A failed ASSERT leaves only this helper, not the test that called it, so the tests still check
  // the room or the scene themselves.
  f.In(0, [&] { f.searcher(0).CreateNewRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
  for (int i = 1; i < 3; ++i) {
    // Joining goes by name, so the room's listing has to reach client i first. The clients enter
    // one after the other, and client 2 makes three and fills the room.
    f.WaitForOpenListing(i);
    f.In(i, [&] { f.searcher(i).JoinRoom(f.client(0).roomName()); });
    ASSERT_TRUE(f.RunUntil([&] { return f.client(i).inRoom(); }));
  }
}

// Two logins on one menu, then a destroyed and rebuilt menu with a third. The counter has to run
// on through all of it, reading 0, 2, 2 and 3 at the four checks, while the launch time is written
// by the first cards load alone.
TEST(MainMenu, EachLoginLoadsTheCardsWhichCountMenuOpeningsAndSetUpTheSearch) {
  HubFixture f;
  f.In(0, [&] {
    backend::NetworkPrefs::SetInt("GuildLevel", 17);
    EXPECT_FALSE(HubMenu().MenuExists());
    MakeMenu();
    EXPECT_TRUE(HubMenu().MenuExists());
    EXPECT_EQ(HubMenu().StartCount(), 0);
    Login();
    // No world step lies between Login and this check, so the cards have to load and the searcher
    // has to take its skill within the call itself.
    EXPECT_EQ(f.searcher(0).skill(), 17) << "the searcher set itself up on the cards load";
    const std::string launched = backend::NetworkPrefs::GetString("GameLastLaunchTime");
    EXPECT_TRUE(std::regex_match(launched, std::regex(R"(\d\d\.\d\d\.\d{4} \d{1,2}:\d\d:\d\d)"))) << launched;
    // Eleven characters cover the date and the space after it, as in "27.12.2026 ". The time of
    // day is left out because the clock can move on between the stamp and this second reading.
    EXPECT_EQ(launched.substr(0, 11), ui::MainMenuControler::LaunchTimeText(core::TimeManager::GetLocalTime()).substr(0, 11))
        << "the launch's local day";
    backend::NetworkPrefs::SetString("GameLastLaunchTime", "kept");
    Login();
    EXPECT_EQ(HubMenu().StartCount(), 2);
    EXPECT_EQ(backend::NetworkPrefs::GetString("GameLastLaunchTime"), "kept") << "only the first cards load of the launch";
    engine::Destroy(engine::Singleton<ui::MainMenuControler>::Get()->gameObject());
  });
  f.world.Step();
  f.In(0, [&] {
    EXPECT_FALSE(HubMenu().MenuExists());
    EXPECT_EQ(HubMenu().StartCount(), 2) << "the count lives as long as the process";
    MakeMenu();
    Login();
    EXPECT_EQ(HubMenu().StartCount(), 3);
  });
}

// Only the hour loses its leading zero: 2 January still gives 02.01, nine o'clock gives 9, and
// midnight gives 0 and not an empty hour.
TEST(MainMenu, TheLaunchTimeIsWrittenDayFirstWithAnHourWithoutItsLeadingZero) {
  struct Case {
    engine::DateTime time;
    const char* text;
  };
  for (const Case& c : {Case{engine::DateTime(2026, 12, 27, 9, 5, 3), "27.12.2026 9:05:03"},
                        Case{engine::DateTime(2027, 1, 2, 23, 59, 0), "02.01.2027 23:59:00"},
                        Case{engine::DateTime(2026, 6, 30, 0, 0, 9), "30.06.2026 0:00:09"}}) {
    EXPECT_EQ(ui::MainMenuControler::LaunchTimeText(c.time), c.text);
  }
}

// A full searcher room: the master's menu starts the party, everybody ends in "Generated" in that
// room, and nobody is taken into another room once back in the lobby.
TEST(MainMenu, AFullSearcherRoomStartsTheRunForEveryPlayerInThatRoom) {
  HubFixture f;
  PrepareMenus(f);
  FillSearcherRoom(f);
  const std::string room = f.client(0).roomName();
  EXPECT_EQ(room, "room of Ann1") << "named after the one menu opening";
  ASSERT_TRUE(f.RunUntil([&] { return ActiveScene(f, 0) == "Generated"; }, 5.0));
  // Loading "Generated" took the menu away, and the singleton must then read as null, not as a
  // pointer to the destroyed menu.
  EXPECT_EQ(f.In(0, [] { return engine::Singleton<ui::MainMenuControler>::Get(); }), nullptr);
  const auto inRun = [&](int i) { return ActiveScene(f, i) == "Generated" && f.client(i).roomName() == room; };
  ASSERT_TRUE(f.RunUntil([&] { return inRun(1) && inRun(2); }, 10.0)) << "after the members' countdown";
  EXPECT_TRUE(inRun(0));
  // Read from client 1, a member, so the values must have travelled through the room and not just
  // sit in the master's memory.
  const auto& props = f.client(1).roomProperties();
  const engine::Value* map = realtime::Properties::Find(props, std::string("levelMap"));
  const engine::Value* key = realtime::Properties::Find(props, std::string("levelProgressKey"));
  const engine::Value* index = realtime::Properties::Find(props, std::string("levelIndex"));
  ASSERT_TRUE(map && key && index);
  EXPECT_EQ(*map->as<std::int32_t>(), 0);
  EXPECT_EQ(*key->as<std::string>(), "Branch_1open_level_index") << "the first branch's own key";
  EXPECT_EQ(*index->as<std::int32_t>(), 1);

  // the master started from inside the room: no join of its own waits for the lobby
  f.client(0).LeaveRoom();
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).insideLobby(); }));
  // Two seconds in the lobby give a left-over join the time to fire; a check made at once could
  // pass with one still pending.
  f.world.RunFor(2.0);
  EXPECT_FALSE(f.client(0).inRoom());
}

// A member's start event asks the master, which starts; the other member does not follow it.
TEST(MainMenu, AMembersStartEventStartsTheMasterOnly) {
  HubFixture f;
  PrepareMenus(f);
  FillSearcherRoom(f);
  // the room's own start would come once it is full: keep the master's search from sending it
  struct MenuThatOpensNoRoom final : ui::SceneMenuForHub {
    void JoinOrCreateRoom(const std::string&, bool) override {}
  };
  // The searcher reaches the menu through the installed hook, so replacing it for client 0 alone
  // turns off the automatic start. With JoinOrCreateRoom doing nothing there, the scene load has
  // to come from the event below.
  f.In(0, [&] { engine::Installed<net::HubMenu>::Install(engine::Singleton<MenuThatOpensNoRoom>::Get()); });
  const std::string room = f.client(0).roomName();
  f.In(1, [&] {
    // Sent to All, so client 2 receives the event as well as the master; otherwise its staying in
    // the room would prove nothing.
    f.client(1).RaiseEvent(ui::MainMenuControler::START_LEVEL_EVENT, engine::Value(room), true, realtime::ReceiverGroup::All);
  });
  ASSERT_TRUE(f.RunUntil([&] { return ActiveScene(f, 0) == "Generated"; }, 5.0));
  EXPECT_TRUE(f.client(2).inRoom()) << "no countdown out of the room for a member's event";
  EXPECT_EQ(f.client(2).roomName(), room);
}

TEST(MainMenu, ThePlayButtonFollowsTheLobbyForALoadedLeadersMenu) {
  struct Case {
    const char* name;
    int client;  // 0 is in the lobby, 1 is not connected
    bool loaded;
    bool leader;
    bool inParty;
    float playAlpha;
    bool playInteractable;
    float spinnerAlpha;
    float readyAlpha;
  };
  // An expected 0.5 means the control must be left alone: the loop sets each group to that value
  // first, and the rows where CheckPlayButton acts expect 0 or 1. Without a loaded menu and
  // leadership nothing changes. With both, the lobby picks between play button and spinner, and a
  // party brings up the ready control as well.
  const Case cases[] = {
      {"menu not loaded", 0, false, true, false, 0.5f, false, 0.5f, 0.5f},
      {"a member", 0, true, false, true, 0.5f, false, 0.5f, 0.5f},
      {"outside the lobby", 1, true, true, false, 0, false, 1, 0.5f},
      {"alone in the lobby", 0, true, true, false, 1, true, 0, 0.5f},
      {"a leader in a party", 0, true, true, true, 1, true, 0, 1},
  };
  HubFixture f;
  f.In(0, [] { engine::Singleton<net::PhotonNetworkManager>::Get()->TryConnect(); });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).insideLobby(); }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.In(c.client, [&] {
      ui::MainMenuControler& menu = MakeMenu();
      for (engine::CanvasGroup* g : {menu.playButtonCanvas(), menu.connectingToLobbyCanvas(),
                                     menu.readyToPlayButtonCnvsGrp()}) {
        g->set_alpha(0.5f);
        g->set_interactable(false);
      }
      menu.set_isMenuLoad(c.loaded);
      net::PlayersGroupController& party = f.group(c.client);
      party.set_isLeader(c.leader);
      party.set_isPlayerInGroup(c.inParty);
      HubMenu().CheckPlayButton();
      EXPECT_EQ(menu.playButtonCanvas()->alpha(), c.playAlpha);
      EXPECT_EQ(menu.playButtonCanvas()->interactable(), c.playInteractable);
      EXPECT_EQ(menu.connectingToLobbyCanvas()->alpha(), c.spinnerAlpha);
      EXPECT_EQ(menu.readyToPlayButtonCnvsGrp()->alpha(), c.readyAlpha);
      // Destroyed at once, because no world step runs between the cases: the next MakeMenu in this
      // client must not meet the previous menu as the singleton.
      engine::Current().world().DestroyImmediate(menu.gameObject());
    });
  }
}

// The login panel hands over once the game server answered and the lobby is joined: the menu opens
// and from then on its play button follows the lobby, where it was left as its layout drew it.
TEST(MainMenu, TheLoginPanelsHandOverOpensTheMenuInTheLobby) {
  HubFixture f;
  ui::MainMenuControler* menu = nullptr;
  f.In(1, [&] {
    menu = &MakeMenu();
    testing_support::InstantiatePanel<ui::SteamAuthPanelController>("SteamAuthPanel");
    core::OnRequestFinishedEventArgs answered(false);
    core::GlobalEventManager::Get().GetEvent<core::OnRequestFinishedEvent>().Publish(&answered);
    // Set after the answer was published, so it shows whether anything redraws the button between
    // now and the lobby.
    menu->playButtonCanvas()->set_alpha(0.5f);
  });
  // The condition is never true, so this simply lets a second pass; the false it returns is
  // expected and ignored.
  f.RunUntil([] { return false; }, 1);
  f.In(1, [&] {
    EXPECT_FALSE(menu->isMenuLoad());
    EXPECT_EQ(menu->playButtonCanvas()->alpha(), 0.5f) << "not before the lobby";
    engine::Singleton<net::PhotonNetworkManager>::Get()->TryConnect();
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(1).insideLobby(); }));
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return menu->isMenuLoad(); }); }, 1));
  f.In(1, [&] {
    EXPECT_EQ(menu->playButtonCanvas()->alpha(), 1);
    EXPECT_TRUE(menu->playButtonCanvas()->interactable());
    EXPECT_EQ(menu->connectingToLobbyCanvas()->alpha(), 0);
  });
}

TEST(MainMenu, TheHubHooksReachTheHudLayerAndTheDifficultySelector) {
  HubFixture f;
  f.In(0, [&] {
    auto& mainUI = testing_support::InstantiatePanel<ui::MainUI>("HubScreen");
    engine::CanvasGroup& hudLayer = *mainUI.hudLayer();
    // The neighbouring layer is the control sample: its alpha of 1 shows that the HUD layer was
    // hidden and not the whole screen.
    engine::CanvasGroup& choiceLayer = *mainUI.transform().Find("HeroChoiceLayer")->gameObject().GetComponent<engine::CanvasGroup>();
    HubScreens().HideHUDMainUI();
    EXPECT_EQ(hudLayer.alpha(), 0);
    EXPECT_FALSE(hudLayer.interactable());
    EXPECT_FALSE(hudLayer.blocksRaycasts());
    EXPECT_EQ(choiceLayer.alpha(), 1);

    engine::GameObject& selector = testing_support::InstantiatePanel<ui::DifficultSelect>("DifficultSelect").gameObject();
    HubScreens().SetDifficultSelectActive(false);
    EXPECT_FALSE(selector.activeSelf());
    // The second call has to reach an object that is already inactive, where a lookup limited to
    // active objects would miss it.
    HubScreens().SetDifficultSelectActive(true);
    EXPECT_TRUE(selector.activeSelf());
  });
}

TEST(MainMenu, TheCountdownHidesTheReadyControls) {
  HubFixture f;
  f.In(0, [&] {
    ui::MainMenuControler& menu = MakeMenu();
    // as in a party whose leader has pressed ready
    for (engine::Component* shown : {static_cast<engine::Component*>(menu.readyToPlayButton()),
                                     static_cast<engine::Component*>(menu.cancelReadyToPlayButton()),
                                     static_cast<engine::Component*>(menu.readyCountText())}) {
      // Parents are switched on too, so that each false below is the work of HideReadyControls and
      // not a state the layout came with.
      shown->transform().parent()->gameObject().SetActive(true);
      shown->gameObject().SetActive(true);
    }
    HubMenu().HideReadyControls();
    EXPECT_FALSE(menu.readyToPlayButton()->gameObject().activeSelf());
    EXPECT_FALSE(menu.cancelReadyToPlayButton()->gameObject().activeSelf());
    EXPECT_FALSE(menu.readyCountText()->transform().parent()->gameObject().activeSelf());
    // The count is hidden through its parent, so its own flag stays true; showing it again takes
    // activating the parent.
    EXPECT_TRUE(menu.readyCountText()->gameObject().activeSelf());
  });
}

}  // namespace
}  // namespace net_tests

namespace net_tests {
namespace {

// Publishes the two name events without a LoginEvent, so joining the lobby cannot rest on the
// login. The stored name still decides: in the first case below both events come and no connection
// follows.
void NameKnown() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  core::NameEnterEventArgs args;
  bus.GetEvent<core::NameEnterEvent>().Publish(&args);
  bus.GetEvent<core::LoginNameEnteredEvent>().Publish();
}

TEST(MainMenu, TheLobbyIsJoinedInTheStoredRegionOnceTheNameIsKnown) {
  struct Case {
    const char* name;
    const char* playerName;        // null: none stored
    std::optional<int> storedRegion;
    const char* region;            // null: no connection
    int regionAfter;
  };
  // With no region stored, 0 is written and the client connects to "eu"; a stored 1 gives "us".
  // The unknown 40 also leads to "eu" but stays 40 in the settings, so the fallback does not
  // overwrite it. Without a name nothing is written, and the read returns its default of -1.
  const Case cases[] = {
      {"no name yet", nullptr, std::nullopt, nullptr, -1},
      {"first launch", "Ann", std::nullopt, "eu", 0},
      {"a later launch", "Ann", 1, "us", 1},
      {"an unknown stored region", "Ann", 40, "eu", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetFixture f;
    f.In(0, [&] {
      if (c.playerName) backend::NetworkPrefs::SetString("PlayerName", c.playerName);
      if (c.storedRegion) engine::DeviceSettings::SetInt("ServerRegion", *c.storedRegion);
      MakeMenu();
      NameKnown();
      EXPECT_EQ(engine::DeviceSettings::GetInt("ServerRegion", -1), c.regionAfter);
    });
    // A second of running gives an unwanted connection time to start before the state is checked.
    if (!c.region) {
      f.world.RunFor(1.0);
      EXPECT_EQ(f.client(0).connectionState(), realtime::ConnectionState::Disconnected);
      continue;
    }
    ASSERT_TRUE(f.RunUntil([&] { return f.client(0).insideLobby(); }));
    EXPECT_EQ(f.client(0).region(), c.region);
    EXPECT_EQ(f.client(0).lobbyName, "Lobby");
    // a later name event finds the client connected and leaves the connection alone
    f.In(0, NameKnown);
    f.world.RunFor(0.5);
    EXPECT_TRUE(f.client(0).insideLobby());
  }
}

}  // namespace
}  // namespace net_tests

namespace net_tests {
namespace {

// Ann's own hub room takes the next number no room of the lobby has.
TEST(MainMenuRooms, CreateRoomTakesTheNextFreeNumberForThreePlayers) {
  HubFixture f;
  f.ConnectAll();
  f.SetName(1, "Ann");
  f.EnterOwnHubRoom(1);
  ASSERT_EQ(f.client(1).roomName(), "room of Ann1");
  // The free number is found among the rooms client 0 has listed, so the listing must arrive
  // before CreateRoom; without it "room of Ann1" would look free.
  f.WaitForOpenListing(0);
  f.In(0, [] {
    EXPECT_TRUE(ui::MainMenuControler::IsRoomExists("room of Ann1"));
    // The whole name has to match: "room of Ann" is only the start of a listed name.
    EXPECT_FALSE(ui::MainMenuControler::IsRoomExists("room of Ann"));
    ui::MainMenuControler::CreateRoom();
  });
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
  EXPECT_EQ(f.client(0).roomName(), "room of Ann2");
  EXPECT_EQ(f.client(0).roomMaxPlayers(), 3);
}

// The party start reports the hero the run takes: the hub's pick with its start perks.
TEST(MainMenuRooms, RunStartedCarriesTheHeroItsStartPerksAndThePlayersCount) {
  struct Case {
    const char* name;
    std::vector<const char*> perks;
    std::optional<std::string> first;
    std::optional<std::string> second;
  };
  // The second case separates empty from absent: with one perk the second key is still sent, as
  // "", while a hero without start perks sends neither key.
  const Case cases[] = {
      {"two start perks", {"PerkA", "PerkB"}, "PerkA", "PerkB"},
      {"one start perk: the second is empty", {"PerkA"}, "PerkA", ""},
      {"no start perk: neither is sent", {}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HubFixture f;
    f.ConnectAll();
    f.EnterOwnHubRoom(0);
    f.In(0, [&] {
      MakeMenu();
      const core::HeroDefinition* ninja = core::HeroesMap::Get().FindByHeroName("tkNinja");
      ASSERT_NE(ninja, nullptr);
      perks::GenetatedHero picked{ninja, {}};
      for (const char* perkName : c.perks) {
        auto perk = std::make_shared<perks::HeroStartPerk>();
        perk->name = perkName;
        picked.startPerks.push_back(perk);
      }
      engine::GameObject::Create("HeroManager").AddComponent<player::HeroManager>().SetHeroPicked(picked);
      f.group(0).set_isPlayerInGroup(true);
      // The list holds the other players; Bob and the local player make the 2 expected in
      // playersCount.
      f.group(0).GetPlayers() = {"Bob"};
      // The room named is the one the client is already in. The event has to be recorded before
      // the call returns, as the analytics are read with no world step between.
      HubMenu().JoinOrCreateRoom(f.client(0).roomName(), false);

      const auto sent = services::AnalyticsSdk::Get(services::AnalyticsSdkId::Firebase).Find("event", "RunStarted");
      ASSERT_EQ(sent.size(), 1u);
      const engine::Json& params = sent.front().params;
      // The default "-" marks a missing key, which keeps it apart from a perk sent as an empty
      // string.
      EXPECT_EQ(params.value("character", std::string("-")), ninja->GetHeroName());
      EXPECT_EQ(params.value("playersCount", 0), 2);
      for (const auto& [key, wanted] : {std::pair{"1stPerk", c.first}, std::pair{"2ndPrek", c.second}}) {
        if (wanted) {
          EXPECT_EQ(params.value(key, std::string("-")), *wanted) << key;
        } else {
          EXPECT_FALSE(params.contains(key)) << key;
        }
      }
    });
  }
}

// No build of this game has the skeleton pack's scene: the control says so and the menu stays.
TEST(MainMenuRooms, OpenSkeletonPackLogsAndTheMenuStays) {
  HubFixture f;
  testing_support::LogRecord log(f.ctx(0));
  f.In(0, [&] {
    engine::SceneManager::Get().AddToBuild("MainMenu", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadScene("MainMenu");
  });
  // The scene has to be in place before the menu is built, since a scene load would take an
  // earlier menu with it.
  f.world.Step();
  f.In(0, [&] {
    ui::MainMenuControler& menu = MakeMenu();
    menu.OpenSkeletonPack();
  });
  // The step gives a scene change the chance to happen, so the unchanged active scene below means
  // something.
  f.world.Step();
  EXPECT_EQ(log.Count("The scene \"Modular_scene\" is not in this build; the menu stays"), 1);
  EXPECT_EQ(ActiveScene(f, 0), "MainMenu");
  EXPECT_NE(f.In(0, [] { return engine::Singleton<ui::MainMenuControler>::Get(); }), nullptr);
}

}  // namespace
}  // namespace net_tests
