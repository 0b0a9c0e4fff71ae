/*
 * Follows the store's friends from DesktopStore through FriendListController to the friends panel
 * and the online players window, and a choice in that window back to whoever asked for it. The
 * window is filled by the friends panel's refresh every 5 s, so tests that read its entries first
 * run the world for a little over 5 s. The store is a shared object per client and must hold its
 * friends before they are loaded. Three fixtures narrow the scope: a whole hub with two clients,
 * the two panels on one client, and the friend registry alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Screen.h"
#include "realtime/RealtimeClient.h"
#include "services/DesktopStore.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/hud/HUDManager.h"
#include "src/net/party/PlayersGroupController.h"
#include "src/net/rooms/CitadelPortals.h"
#include "src/progression/BattlePassEvents.h"
#include "src/scenes/GameScenes.h"
#include "src/social/FriendListController.h"
#include "src/social/friends/FriendListLineController.h"
#include "src/social/friends/FriendPanelController.h"
#include "src/social/ui/GroupPanelController.h"
#include "src/social/ui/OnlinePlayerElementController.h"
#include "src/social/ui/OnlinePlayersPanelController.h"
#include "src/social/ui/OnlinePlayersWindowGamepadController.h"
#include "src/ui/widgets/ContectMenuItemDescription.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using social::FriendListController;
using social::FriendPanelController;
using social::OnlinePlayerElementController;
using social::OnlinePlayersPanelController;
using Status = OnlinePlayerElementController::Status;
using services::DesktopStore;

// The application id the store reports for this game. A friend whose playing id equals it is
// online, 0 means no game, and any other id is another game.
constexpr std::uint64_t kApp = 480;
// The scene name starts with the two bytes D0 A1 and not with an ASCII letter, so it must be kept
// byte for byte. The second escape ends at the i because that is no hexadecimal digit; a letter
// from a to f there would be read as part of it.
constexpr const char* kHub = "\xD0\xA1itadel";

// A copy of what one entry shows. The defaulted comparison covers all four fields, so whole lists
// can be compared at once.
struct Shown {
  std::string name;
  Status status;
  std::string term;
  bool ready;
  bool operator==(const Shown&) const = default;
};

// Lets a failed comparison print readable entries: Bob online ends in "/tkOnline/1".
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << s.name << "/" << static_cast<int>(s.status) << "/" << s.term << "/" << s.ready;
}

// Keeps the order of the window's own list, which is not necessarily the order on screen;
// DrawnOrder reads that one.
std::vector<Shown> Entries(const OnlinePlayersPanelController& window) {
  std::vector<Shown> shown;
  for (const OnlinePlayerElementController* entry : window.GetOnlinePlayers()) {
    shown.push_back({entry->GetName(), entry->status(), entry->statusTerm(), entry->readyShown()});
  }
  return shown;
}

// The entries' names in the container's order, as the player sees them.
std::vector<std::string> DrawnOrder(const OnlinePlayersPanelController& window) {
  std::vector<std::pair<int, std::string>> at;
  for (const OnlinePlayerElementController* entry : window.GetOnlinePlayers()) {
    at.emplace_back(entry->transform().GetSiblingIndex(), entry->GetName());
  }
  // Pairs compare by their first member, so sorting puts the names in sibling order.
  std::sort(at.begin(), at.end());
  std::vector<std::string> names;
  for (const auto& [index, name] : at) names.push_back(name);
  return names;
}

const Shown BobOnline{"Bob", Status::online, "tkOnline", true};
const Shown CidOnline{"Cid", Status::online, "tkOnline", true};
const Shown CidInParty{"Cid", Status::inParty, "tkInGroup", false};
const Shown DanOffline{"Dan", Status::offline, "tkOffline", false};
// Eve plays another game, but the window knows only this one and lists her as offline.
const Shown EveOffline{"Eve", Status::offline, "tkOffline", false};

// The store friends of every client: Bob and Cid play this application, Eve another game, Dan none.
void SetStoreFriends() {
  DesktopStore& store = DesktopStore::Get();
  store.SetInitialized(true);
  store.SetAppId(kApp);
  store.SetPersonaName("Ann");
  // The order is mixed on purpose of the checks: the window must group it as Bob, Cid, Dan, Eve,
  // with those playing this game first and the store's order kept within each group.
  store.SetFriends({{13, "Dan", 0}, {11, "Bob", kApp}, {14, "Eve", 999}, {12, "Cid", kApp}});
}

// Two desktop clients in the hub, each with the start-up's kept party and store friends list.
struct StoreFriendsInHub : ::testing::Test {
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      world.In(i, [&] {
        // Scenes are registered before anything asks to load one by name.
        scenes::RegisterScenes(world.client(i));
        engine::Screen::SetSize(1280, 720);
        SetStoreFriends();
        engine::GameObject& searcher = engine::GameObject::Create("GameSearcher");
        // Loading the hub replaces the scene, so the object with the party and the friend list
        // must be marked to survive it.
        engine::DontDestroyOnLoad(searcher);
        searcher.AddComponent<net::PlayersGroupController>().SetSingleMode();
        searcher.AddComponent<FriendListController>();
        engine::GameObject::Create("Roster").AddComponent<heroes::HeroesController>();
        // Published after the HeroesController exists, so that it can hear the event.
        core::GlobalEventManager::Get().GetEvent<progression::OnBattlePassDataReadyEvent>().Publish();
        realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
        // Offline mode has to be set before CreateRoom, so that the room is made without a server.
        client.set_offlineMode(true);
        client.CreateRoom("offline");
      });
    }
    // Both clients must be in their rooms before the hub is loaded. A failed assertion here ends
    // SetUp, and the test body is not run.
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, InRoom) && world.In(1, InRoom); }, 2.0));
    for (int i = 0; i < 2; ++i) world.In(i, [] { engine::SceneManager::Get().LoadScene(kHub); });
    // The step lets the requested scene load, so its window and panels exist when a test starts.
    world.Step();
  }
  static bool InRoom() { return realtime::RealtimeClient::Get().inRoom(); }
  OnlinePlayersPanelController& window(int i) {
    // Get runs inside client i because each client has its own window. A missing one throws, which
    // fails the test with a clear message instead of a null dereference.
    OnlinePlayersPanelController* found = world.In(i, [] { return OnlinePlayersPanelController::Get(); });
    if (!found) throw std::logic_error("the hub has no online players window");
    return *found;
  }
  // Presses within the client but runs the world outside it, so both clients advance.
  void Press(int i, OnlinePlayerElementController& entry) {
    world.In(i, [&] { entry.gameObject().GetComponent<engine::Button>()->Press(); });
    world.RunFor(testing_support::kButtonPress);
  }
  // Looks the entry up on each call; a reference should not be kept over a refresh, which may
  // rebuild the list.
  OnlinePlayerElementController& Entry(int i, const std::string& name) {
    for (OnlinePlayerElementController* entry : window(i).GetOnlinePlayers()) {
      if (entry->GetName() == name) return *entry;
    }
    throw std::logic_error("no entry " + name);
  }

  testing_support::TestWorld world{2};
};

TEST_F(StoreFriendsInHub, TheWindowListsFriendsPlayingThisGameFirstThenTheOfflineOnesAndAPartyMemberReadsInParty) {
  // Cid joined Ann's hub party.
  world.In(0, [] { engine::Singleton<net::PlayersGroupController>::Get()->OnJoinAccept("Cid"); });
  // Stops just before the first refresh: 4.8 s is still empty, and the 0.3 s below brings the
  // clock to 5.1 s, past the 5 s mark.
  world.RunFor(4.8);
  // The list fills on the friends panel's first refresh, 5 s after the hub opened.
  EXPECT_TRUE(window(0).GetOnlinePlayers().empty());
  EXPECT_TRUE(world.In(0, [&] { return window(0).noOnlineTextShown(); }));
  world.RunFor(0.3);
  // Cid reads as in the party only on client 0, where he joined; client 1 has its own party state
  // and shows him as online.
  EXPECT_EQ(Entries(window(0)), (std::vector<Shown>{BobOnline, CidInParty, DanOffline, EveOffline}));
  EXPECT_EQ(Entries(window(1)), (std::vector<Shown>{BobOnline, CidOnline, DanOffline, EveOffline}));
  EXPECT_EQ(DrawnOrder(window(1)), (std::vector<std::string>{"Bob", "Cid", "Dan", "Eve"}));
  EXPECT_FALSE(world.In(1, [&] { return window(1).noOnlineTextShown(); }));
  // The friends panel sorts its lines: this game, another game, none.
  world.In(1, [] {
    std::vector<std::pair<int, std::string>> lines;
    for (const auto& line : FriendPanelController::Get()->lines()) {
      lines.emplace_back(line->transform().GetSiblingIndex(), line->Friend() + ":" + line->statusTerm());
    }
    std::sort(lines.begin(), lines.end());
    std::vector<std::string> shown;
    for (const auto& [index, text] : lines) shown.push_back(text);
    // Eve comes before Dan here, the reverse of the window, because this panel tells another game
    // from no game.
    EXPECT_EQ(shown, (std::vector<std::string>{"Bob:tkOnline", "Cid:tkOnline", "Eve:tkInGame", "Dan:tkOffline"}));
  });
}

TEST_F(StoreFriendsInHub, AChoiceHandsTheCallerItsSlotAndTheNameOnceAndOnlyWhileTheWindowHoldsItsCallback) {
  // Entries must exist before one can be pressed, so the first refresh is awaited.
  world.RunFor(5.1);
  std::vector<std::pair<int, std::string>> chosen;
  const auto record = [&chosen](int slot, const std::string& name) { chosen.emplace_back(slot, name); };
  OnlinePlayersPanelController& shown = window(0);
  // Asked while closed: nothing is held.
  world.In(0, [&] { shown.GetPlayerName(record, 0); });
  world.In(0, [&] { shown.Show(); });
  world.RunFor(0.3);
  Press(0, Entry(0, "Bob"));
  // Empty although the window is now open: the callback given while it was closed was not kept for
  // later.
  EXPECT_TRUE(chosen.empty());

  world.In(0, [&] { shown.GetPlayerName(record, 1); });
  Press(0, Entry(0, "Cid"));
  // The slot number 1 comes back unchanged with the name, so the caller knows which place the
  // choice is for.
  EXPECT_EQ(chosen, (std::vector<std::pair<int, std::string>>{{1, "Cid"}}));

  // On the way into a run nobody is invited.
  world.In(0, [] { net::CitadelPortals::SetCurrentPortal(0); });
  Press(0, Entry(0, "Bob"));
  // Still 1, so the press made with a portal set added no choice.
  EXPECT_EQ(chosen.size(), 1u);
  // The portal is cleared again, so that it cannot be the reason why the last press below does
  // nothing.
  world.In(0, [] { net::CitadelPortals::ResetPortals(); });

  // Closing drops the callback and the slot.
  world.In(0, [&] { shown.Hide(); });
  // A slotId of -1 means that no slot is held.
  EXPECT_EQ(shown.slotId(), -1);
  world.In(0, [&] { shown.Show(); });
  world.RunFor(0.3);
  Press(0, Entry(0, "Bob"));
  // The reopened window was given no new callback, so the press reaches nobody.
  EXPECT_EQ(chosen.size(), 1u);
}

// The hub's party panel asks the window for whom to invite: the chosen friend waits in a slot.
TEST_F(StoreFriendsInHub, APartySlotsInviteOpensTheWindowAndTheChosenFriendWaitsInTheParty) {
  world.RunFor(5.1);
  social::GroupPanelController* panel = world.In(0, [] { return social::GroupPanelController::Get(); });
  ASSERT_NE(panel, nullptr);
  // Passes -1, the value the window has when it holds no slot, instead of the number of a place.
  world.In(0, [&] { panel->InvitePlayerOnSlot(-1); });
  world.RunFor(0.3);
  ASSERT_TRUE(world.In(0, [&] { return window(0).IsOpen(); }));
  Press(0, Entry(0, "Bob"));
  EXPECT_EQ(world.In(0, [&] { return panel->GetInvitedPlayers(); }), std::vector<std::string>{"Bob"});
  // The choice closes the window by itself; the test never calls Hide.
  EXPECT_FALSE(world.In(0, [&] { return window(0).IsOpen(); }));
}

// Show and Hide must be idempotent, because the HUD's count is shared: a second Show that added
// again, or a second Hide that took away again, would leave it wrong for other windows.
TEST_F(StoreFriendsInHub, OpeningAndClosingTwiceCountTheHudsOpenWindowsOnce) {
  world.In(0, [&] {
    hud::HUDManager* hud = engine::Singleton<hud::HUDManager>::Get();
    ASSERT_NE(hud, nullptr);
    // Compared with the count at the start and not with zero, as the hub may already have windows
    // open.
    const int before = hud->windowsOpenCount();
    window(0).Show();
    window(0).Show();
    EXPECT_TRUE(window(0).IsOpen());
    EXPECT_EQ(hud->windowsOpenCount(), before + 1);
    window(0).Hide();
    window(0).Hide();
    EXPECT_FALSE(window(0).IsOpen());
    EXPECT_EQ(hud->windowsOpenCount(), before);
  });
}

// Runs no time after SetUp: the panel's lines already exist then, unlike the window's entries,
// which wait for the first refresh.
TEST_F(StoreFriendsInHub, ALinesMenuOffersTheLeaderAnInvitationForAFriendOutsideTheParty) {
  world.In(0, [] {
    net::PlayersGroupController& group = *engine::Singleton<net::PlayersGroupController>::Get();
    group.OnJoinAccept("Cid");
    // Builds the menu anew on each call, so it reflects the party at that moment. An unknown name
    // throws, so that an empty menu cannot be mistaken for a missing line.
    const auto menuOf = [](const std::string& name) {
      for (const auto& line : FriendPanelController::Get()->lines()) {
        if (line->Friend() == name) return line->FillContexMenuItems();
      }
      throw std::logic_error("no line " + name);
    };
    EXPECT_TRUE(menuOf("Cid").empty());
    std::vector<ui::ContectMenuItemDescription> bob = menuOf("Bob");
    ASSERT_EQ(bob.size(), 1u);
    EXPECT_EQ(bob[0].itemText, engine::Localization::Translate("tkInvite"));
    // Runs the item's action directly, and the invitation must reach the waiting list at once.
    bob[0].action();
    EXPECT_EQ(group.GetWaitingList(), std::vector<std::string>{"Bob"});
    group.set_isLeader(false);
    // Dan is neither in the party nor waiting, so his empty menu can only come from the lost
    // leadership.
    EXPECT_TRUE(menuOf("Dan").empty());
  });
}

// One client with the friends panel and the window, built from their layouts.
struct StoreFriendsWindow : ::testing::Test {
  // The members below are initialised before this body, so the panels are created before the store
  // has friends. That works because no world step runs in between: the panels start only when a
  // test first advances the world.
  StoreFriendsWindow() {
    SetStoreFriends();
    engine::GameObject::Create("GameSearcher").AddComponent<FriendListController>();
  }
  // Changes a copy and hands the whole list back, keeping its order. An unknown id changes
  // nothing, and the windows notice a change only at their next refresh.
  void SetPlaying(std::uint64_t id, std::uint64_t app) {
    std::vector<DesktopStore::Friend> friends = DesktopStore::Get().friends();
    for (DesktopStore::Friend& f : friends) {
      if (f.id == id) f.playingAppId = app;
    }
    DesktopStore::Get().SetFriends(std::move(friends));
  }

  OnlinePlayerElementController& Entry(const std::string& name) {
    for (OnlinePlayerElementController* entry : window.GetOnlinePlayers()) {
      if (entry->GetName() == name) return *entry;
    }
    throw std::logic_error("no entry " + name);
  }

  // The declaration order is needed: scope is built from world, and the two panels must be created
  // inside that scope.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  FriendPanelController& panel = testing_support::InstantiatePanel<FriendPanelController>("FriendPanel");
  OnlinePlayersPanelController& window =
      testing_support::InstantiatePanel<OnlinePlayersPanelController>("OnlinePlayersPanel");
};

TEST_F(StoreFriendsWindow, LaterRefreshesChangeStatusesInPlaceAndAMissingMapEmptiesTheList) {
  world.RunFor(5.1);
  ASSERT_EQ(Entries(window), (std::vector<Shown>{BobOnline, CidOnline, DanOffline, EveOffline}));
  // Bob stops playing: offline, drawn last.
  SetPlaying(11, 0);
  // Brings the clock to 10.1 s, just past the second refresh; each later wait of 5.0 s passes one
  // more in the same way.
  world.RunFor(5.0);
  // An entry that goes offline is moved behind the rest, in the window's list as well as on
  // screen.
  EXPECT_EQ(Entries(window), (std::vector<Shown>{CidOnline, DanOffline, EveOffline,
                                                 {"Bob", Status::offline, "tkOffline", false}}));
  EXPECT_EQ(DrawnOrder(window), (std::vector<std::string>{"Cid", "Dan", "Eve", "Bob"}));
  // Dan starts playing: online where he is.
  SetPlaying(13, kApp);
  world.RunFor(5.0);
  // Going online does not move an entry: Dan keeps second place, although a newly filled list
  // would group him with Cid in front.
  EXPECT_EQ(DrawnOrder(window), (std::vector<std::string>{"Cid", "Dan", "Eve", "Bob"}));
  EXPECT_EQ(Entry("Dan").status(), Status::online);

  testing_support::LogLines log;
  // A null map counts as missing data: the entries are removed and the fact is logged. The log is
  // captured from the line before, so the message cannot be missed.
  window.Refresh(nullptr);
  EXPECT_TRUE(window.GetOnlinePlayers().empty());
  EXPECT_TRUE(log.Has("onlinePlayers == null"));
  // With nobody playing the next refresh lists every friend offline.
  SetPlaying(13, 0);
  SetPlaying(12, 0);
  world.RunFor(5.0);
  // The emptied list is filled from scratch, so Bob's earlier move to the end is forgotten and the
  // store's order, Dan, Bob, Eve, Cid, returns.
  EXPECT_EQ(Entries(window), (std::vector<Shown>{DanOffline, {"Bob", Status::offline, "tkOffline", false},
                                                 EveOffline, {"Cid", Status::offline, "tkOffline", false}}));
}

TEST_F(StoreFriendsWindow, ThePadsHighlightWrapsAtBothEndsAndUseInvitesTheHighlightedFriend) {
  world.RunFor(5.1);
  std::vector<std::string> chosen;
  window.Show();
  // Must follow Show, because a closed window does not hold the callback.
  window.GetPlayerName([&chosen](int, const std::string& name) { chosen.push_back(name); }, -1);
  auto& pad = *window.gameObject().transform().Find("Frame")->gameObject().GetComponent<social::OnlinePlayersWindowGamepadController>();
  // Read before any highlight, so that it can be compared with the colour after closing.
  const engine::Color ready = engine::Layouts::Find(&Entry("Eve").gameObject(), "Body/readyImg")
                                  ->gameObject().GetComponent<engine::Image>()->color();
  struct Case {
    int asked;
    int index;
    const char* highlighted;
  };
  // With four entries the valid indices are 0 to 3. Asking for 4 runs past the end and gives 0,
  // and asking for -1 gives 3.
  for (const Case& c : {Case{1, 1, "Cid"}, Case{4, 0, "Bob"}, Case{-1, 3, "Eve"}}) {
    pad.SelectPlayer(c.asked);
    EXPECT_EQ(pad.playerIndex(), c.index) << c.asked;
    std::vector<std::string> highlighted;
    for (const OnlinePlayerElementController* entry : window.GetOnlinePlayers()) {
      if (entry->highlighted()) highlighted.push_back(entry->GetName());
    }
    // Exactly one name, so moving the highlight must also take it off the previous entry.
    EXPECT_EQ(highlighted, std::vector<std::string>{c.highlighted}) << c.asked;
  }
  pad.InvitePlayer();
  // The last case left the highlight on Eve, so she is chosen, although she is offline.
  EXPECT_EQ(chosen, std::vector<std::string>{"Eve"});
  // Closing takes the highlight away and the picture gets its own colour back.
  window.Hide();
  EXPECT_FALSE(Entry("Eve").highlighted());
  const engine::Color after = engine::Layouts::Find(&Entry("Eve").gameObject(), "Body/readyImg")
                                  ->gameObject().GetComponent<engine::Image>()->color();
  EXPECT_EQ(after, ready);
}

TEST_F(StoreFriendsWindow, OtherPlayersNamesAreDrawnAsTheyAre) {
  // Before the panel starts and loads the store's friends.
  std::vector<DesktopStore::Friend> friends = DesktopStore::Get().friends();
  // The name holds markup and also a localisation key, so it would come out changed if either were
  // interpreted.
  friends.push_back({15, "<b>tkOnline</b>", kApp});
  DesktopStore::Get().SetFriends(std::move(friends));
  world.RunFor(5.1);
  const engine::Text* name = engine::Layouts::Find(&Entry("<b>tkOnline</b>").gameObject(), "Body/playerName")
                                 ->gameObject().GetComponent<engine::Text>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "<b>tkOnline</b>");
  // The equal text alone would not prove how it is drawn: rich text must be off, or the tags would
  // be styled instead of shown.
  EXPECT_FALSE(name->richText());
  // A LocalizedText on the same object could replace the name with a translation.
  EXPECT_EQ(name->gameObject().GetComponent<engine::LocalizedText>(), nullptr);
}

// The kept registry on its own, over the store stand-in.
struct StoreFriendsList : ::testing::Test {
  // Fills the store after the registry component was added, so the tests call LoadFriends
  // themselves to read it.
  StoreFriendsList() { SetStoreFriends(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  FriendListController& registry = engine::GameObject::Create("GameSearcher").AddComponent<FriendListController>();
};

TEST_F(StoreFriendsList, AnAvatarTheStoreCannotSizeIsLoggedAndAskedAgainOnTheTimerUntilItComes) {
  // Eight bytes are enough for two pixels of four bytes each, which fits both the 2 by 1 and the 1
  // by 2 avatars below.
  const std::vector<std::uint8_t> pixels = {1, 2, 3, 4, 5, 6, 7, 8};
  DesktopStore& store = DesktopStore::Get();
  store.SetLargeAvatar(11, {});                      // Bob's is not loaded yet
  store.SetLargeAvatar(12, {true, 2, 1, {1, 2, 3}});  // Cid's pixels do not read
  store.SetLargeAvatar(13, {true, 2, 1, pixels});
  store.SetLargeAvatar(14, {true, 0, 1, {}});  // Eve's has no size
  testing_support::LogLines log;
  registry.LoadFriends();
  const std::vector<std::string> lines = log.lines();
  // The two are Bob and Eve, whose avatars have no usable size. Cid's size is known and only the
  // pixels are short, so he does not add to this message.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Couldn't get avatar."), 2);
  EXPECT_EQ(registry.GetAllFriends(), (std::vector<std::string>{"Dan", "Bob", "Eve", "Cid"}));
  ASSERT_NE(registry.GetUserAvavtar("Dan"), nullptr);
  EXPECT_EQ(registry.GetUserAvavtar("Dan")->pixels, pixels);
  // The picture is also registered as a live texture under a name derived from the friend's, so
  // other code can find it by that name.
  EXPECT_NE(engine::LiveTextures::Find(FriendListController::AvatarTextureName("Dan")), nullptr);
  EXPECT_EQ(registry.GetUserAvavtar("Cid"), nullptr);
  EXPECT_EQ(registry.GetUserAvavtar("Bob"), nullptr);
  // Bob and Eve keep the retry timer running.
  EXPECT_TRUE(registry.avatarRetryPending());

  // Bob and Eve now get complete avatars while Cid's is left as it was, so the retry can be seen
  // to concern only those without a size.
  store.SetLargeAvatar(11, {true, 1, 2, pixels});
  store.SetLargeAvatar(14, {true, 2, 1, pixels});
  world.Step();
  // Not asked every frame.
  EXPECT_EQ(registry.GetUserAvavtar("Bob"), nullptr);
  world.RunFor(FriendListController::kAvatarRetrySeconds);
  ASSERT_NE(registry.GetUserAvavtar("Bob"), nullptr);
  // The height comes from the new 1 by 2 avatar, so the retry read the store again.
  EXPECT_EQ(registry.GetUserAvavtar("Bob")->height, 2);
  // The timer stops once no size is missing, even though Cid still has no picture.
  EXPECT_FALSE(registry.avatarRetryPending());
  // A read that failed once the size was known is not asked again.
  EXPECT_EQ(registry.GetUserAvavtar("Cid"), nullptr);
}

TEST_F(StoreFriendsList, StoreIdsOfNamesOrNoneAtTheFirstStranger) {
  // The friends controller's key holds account ids; the names come from the store.
  backend::NetworkPrefs::SetString("FriendsList", "a1 b2, c3");
  // The stored key is filled with other ids to show that loading does not take its names from
  // there.
  registry.LoadFriends();
  EXPECT_EQ(registry.friends(), (std::vector<std::string>{"Dan", "Bob", "Eve", "Cid"}));
  // The optional separates two results: an empty map for an empty request, and no value at all
  // when a name is unknown.
  struct Case {
    std::vector<std::string> names;
    std::optional<FriendListController::SteamIds> ids;
  };
  for (const Case& c : {Case{{}, FriendListController::SteamIds{}},
                        Case{{"Cid", "Bob"}, FriendListController::SteamIds{{"Cid", 12}, {"Bob", 11}}},
                        Case{{"Bob", "Zed"}, std::nullopt}}) {
    // For Bob and Zed the whole answer is dropped: one stranger is enough, and Bob's known id 11
    // is not returned in part.
    EXPECT_EQ(registry.GetPlayersSteamId(c.names), c.ids) << testing::PrintToString(c.names);
  }
  // The reverse lookup goes by store id: 14 is Eve, and 99, which no friend has, gives no value
  // and no empty string.
  EXPECT_EQ(registry.GetPlayerName(14), std::optional<std::string>("Eve"));
  EXPECT_EQ(registry.GetPlayerName(99), std::nullopt);
  EXPECT_FALSE(registry.IsFriendExist("Zed"));
  // The id a1 stands in the preference key but not in the store, so it must not count as a
  // friend's name.
  EXPECT_FALSE(registry.IsFriendExist("a1"));
}

}  // namespace
