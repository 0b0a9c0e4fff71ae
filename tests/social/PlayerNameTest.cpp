/*
 * Checks how a player's name is resolved, validated, renamed and asked for at login, in a
 * simulated world with one client. The tests that need stored preferences load them first and then
 * create the components that read them, because the checks depend on what those components find.
 * Panels are driven through their real buttons, and one listener, subscribed before a test body
 * runs, records what they publish on the global event bus. A test can therefore compare the text
 * on screen, the stored keys and the events heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/PlatformSignIn.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/social/NameEntryEvents.h"
#include "src/social/NameRule.h"
#include "src/social/PlayerName.h"
#include "src/social/ui/NameEnteringPanel.h"
#include "src/social/ui/NameEnteringPanelController.h"
#include "src/social/ui/PlayerPanel.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using engine::Json;
using social::PlayerName;

// Keeps the names in order of arrival instead of counting them, so comparing with a one-element
// vector proves both the value and that it was published exactly once.
struct Heard {
  std::vector<std::string> names;
  int changeClicks = 0;
  int loginNames = 0;
  void Name(const std::string& name) { names.push_back(name); }
  void ChangeClick() { ++changeClicks; }
  void LoginName() { ++loginNames; }
};

class PlayerNameTest : public ::testing::Test {
 protected:
  PlayerNameTest() : scope(world.client(0)) {
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<social::ConfirmNameEvent>().Subscribe(&heard, &Heard::Name);
    bus.GetEvent<social::OnClickChangePlayerName>().Subscribe(&heard, &Heard::ChangeClick);
    bus.GetEvent<core::LoginNameEnteredEvent>().Subscribe(&heard, &Heard::LoginName);
  }

  // The path is relative to the panel and must lead to a Button, since the lookups are
  // dereferenced unchecked. The world then runs for the length of a press, so callers can check
  // the effect straight away.
  void Press(engine::Component& panel, const std::string& path) {
    panel.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }

  // The main menu's name components and panels over a store holding prefs.
  void BuildMenu(Json prefs) {
    // The store is filled before the name component and the panels exist, so what they read from
    // the start is already the test's data.
    testing_support::LoadStore("4711", std::move(prefs));
    engine::GameObject& menu = engine::GameObject::Create("Menu");
    menu.AddComponent<ui::MainMenuScreensManager>();
    menu.AddComponent<PlayerName>();
    profile = &testing_support::InstantiatePanel<social::PlayerPanel>("PlayerPanel");
    rename = &testing_support::InstantiatePanel<social::NameEnteringPanel>("NameEnteringPanel");
    world.Step();
  }

  // The order of these members matters: scope is initialised from world.client(0), so world must
  // be declared before it. Destruction runs in reverse, so the scope is left while the world still
  // exists.
  testing_support::TestWorld world{1};
  engine::ContextScope scope;
  Heard heard;
  // Both panels stay null until BuildMenu runs; a test that skips it must not touch them.
  social::PlayerPanel* profile = nullptr;
  social::NameEnteringPanel* rename = nullptr;
};

// A stored name that is not empty wins, even "Guest" over the platform's "Ann". A missing or empty
// one falls back to the platform's name if that is valid, and otherwise to "Guest".
TEST_F(PlayerNameTest, AMissingNameTakesThePlatformNameElseGuest) {
  struct Case {
    const char* name;
    Json prefs;
    std::string platformName;
    std::string resolved;
  };
  const std::vector<Case> cases{
      {"new account", Json{{"PlayerName", "Guest"}}, "Ann", "Guest"},
      {"platform name", Json::object(), "Ann", "Ann"},
      {"no platform user", Json::object(), "", "Guest"},
      {"uninitialised platform", Json{{"PlayerName", ""}}, "Uninitialized", "Guest"},
      // The platform's name keeps the nickname rule like a typed one.
      {"platform name with a space", Json::object(), "Ann Lee", "Guest"},
      {"platform name with a separator", Json::object(), "Ann+Bo", "Guest"},
      {"platform name too long", Json::object(), "Annabellelee", "Guest"},
  };
  for (const Case& c : cases) {
    testing_support::LoadStore("4711", c.prefs);
    services::PlatformSignIn::Get().set_userName(c.platformName);
    engine::GameObject& holder = engine::GameObject::Create("PlayerName");
    holder.AddComponent<PlayerName>();
    // No world step lies between adding the component and this check, so the name must be settled
    // by then and not a frame later.
    EXPECT_EQ(PlayerName::GetName(), c.resolved) << c.name;
    // The holder is removed and the world stepped before the next case adds its own PlayerName.
    engine::Destroy(holder);
    world.Step();
  }
}

// Length is judged before the first character: "7" is reported as short, "7even" as a wrong start.
// It counts characters, not bytes: "AЖанна" passes although it takes 11 bytes in UTF-8, while the
// 11 letters of "Abcdefghijk" are too long. An empty name gives no warning, so a caller has to
// handle it separately.
TEST_F(PlayerNameTest, NamesKeepTheLoginRule) {
  struct Case {
    std::string name;
    std::string warning;
  };
  const std::vector<Case> cases{
      {"", ""},
      {"Ann", ""},
      {"A_b7", ""},
      {"AЖанна", ""},
      {"Al", "tkWarningShortName"},
      {"7", "tkWarningShortName"},
      {"Abcdefghijk", "tkWarningLongName"},
      {"7even", "tkWarningWrongFirstChar"},
      {"Жанна", "tkWarningWrongFirstChar"},
      {"ab-c", "tkWarningWrongChar"},
      {"ab c", "tkWarningWrongChar"},
      // The messaging separators and markup never reach other players.
      {"a|b", "tkWarningWrongChar"},
      {"a+b", "tkWarningWrongChar"},
      {"a:b", "tkWarningWrongChar"},
      {"a,b", "tkWarningWrongChar"},
      {"a->b", "tkWarningWrongChar"},
      {"a<b>c", "tkWarningWrongChar"},
  };
  for (const Case& c : cases) EXPECT_EQ(social::NameRule::Warning(c.name), c.warning) << c.name;
}

TEST_F(PlayerNameTest, TheProfileShowsGuestAndTheRenameWorksOnceOutsideTheTutorial) {
  BuildMenu(Json{{"PlayerName", "Guest"}, {"AccountLevel", 0}, {"TutorialPassed", 1}});
  EXPECT_EQ(profile->nickname()->text(), "Guest");
  EXPECT_EQ(profile->id()->text(), "#4711");
  // The stored level counts from zero and the label from one, so AccountLevel 0 reads "Lvl 1".
  EXPECT_EQ(profile->lvl()->text(), "Lvl 1");
  ASSERT_TRUE(profile->changeNameButton()->activeSelf());

  Press(*profile, "changeNameButton");
  EXPECT_EQ(heard.changeClicks, 1);
  EXPECT_TRUE(rename->isShown());
  EXPECT_TRUE(rename->isConfirmShown());
  Press(*rename, "confirmPanel/frame/yesButton");
  EXPECT_FALSE(rename->isConfirmShown());

  // An empty input does nothing; a name against the rule stays in the panel.
  Press(*rename, "window/confirmButton");
  // Three characters are long enough, so only the separator can be the reason for the refusal.
  rename->inputField()->set_text("a|b");
  Press(*rename, "window/confirmButton");
  EXPECT_TRUE(rename->isShown());
  EXPECT_TRUE(heard.names.empty());
  EXPECT_EQ(NetworkPrefs::GetInt("NicknameChanged"), 0);

  rename->inputField()->set_text("Ann");
  Press(*rename, "window/confirmButton");
  // One entry in all: neither the empty try nor the refused one published a name.
  EXPECT_EQ(heard.names, std::vector<std::string>{"Ann"});
  EXPECT_FALSE(rename->isShown());
  EXPECT_EQ(PlayerName::GetName(), "Ann");
  EXPECT_EQ(NetworkPrefs::GetInt("NicknameChanged"), 1);
  EXPECT_EQ(profile->nickname()->text(), "Ann");
  EXPECT_FALSE(profile->changeNameButton()->activeSelf());

  // Used up: the button asks for nothing any more.
  profile->changeNameButton()->SetActive(true);
  // The button was forced visible again, so the count staying at 1 shows that the click itself is
  // ignored once the rename is spent, not merely that the button is hidden.
  Press(*profile, "changeNameButton");
  EXPECT_EQ(heard.changeClicks, 1);
}

TEST_F(PlayerNameTest, ANameChosenInTheTutorialKeepsTheRename) {
  BuildMenu(Json{{"PlayerName", "Guest"}, {"TutorialPassed", 0}});
  core::GlobalEventManager::Get().GetEvent<social::OnMainMenuTutorialStartEvent>().Publish();
  EXPECT_TRUE(rename->isShown());
  // In the tutorial the panel opens straight on the input, without the yes/no question of the
  // ordinary rename.
  EXPECT_FALSE(rename->isConfirmShown());
  rename->inputField()->set_text("Bob");
  Press(*rename, "window/confirmButton");
  EXPECT_EQ(heard.names, std::vector<std::string>{"Bob"});
  // The tutorial marks its own key. HasKey is stricter than comparing GetInt with 0, which an
  // absent key would satisfy too.
  EXPECT_FALSE(NetworkPrefs::HasKey("NicknameChanged"));
  EXPECT_EQ(NetworkPrefs::GetInt("NicknameChangedTutorial"), 1);
}

TEST_F(PlayerNameTest, TheLoginPanelAsksOnlyAnAccountWithoutAName) {
  testing_support::LoadStore("4711", Json::object());
  auto& panel = testing_support::InstantiatePanel<social::NameEnteringPanelController>("NameEnteringPanelController");
  world.Step();
  EXPECT_FALSE(panel.isShown());
  core::GlobalEventManager::Get().GetEvent<core::LoginEvent>().Publish();
  ASSERT_TRUE(panel.isShown());
  // The login waits here: the event that lets it continue comes only after a valid name.
  EXPECT_EQ(heard.loginNames, 0);

  panel.nameField()->set_text("Al");
  Press(panel, "window/applyButton");
  EXPECT_EQ(panel.warning(), "tkWarningShortName");
  EXPECT_FALSE(NetworkPrefs::HasKey("PlayerName"));

  panel.nameField()->set_text("Alma");
  Press(panel, "window/applyButton");
  EXPECT_EQ(panel.warning(), "");
  EXPECT_FALSE(panel.isShown());
  EXPECT_EQ(PlayerName::GetName(), "Alma");
  EXPECT_EQ(heard.loginNames, 1);

  // With a name stored the next login goes straight on.
  core::GlobalEventManager::Get().GetEvent<core::LoginEvent>().Publish();
  EXPECT_FALSE(panel.isShown());
  // One from the name typed above and one published directly for the second login.
  EXPECT_EQ(heard.loginNames, 2);
}

}  // namespace
