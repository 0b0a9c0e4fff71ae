/*
 * Runs the linking of a platform account during loading, and the panels for choosing and deleting
 * an account, against a local game server. LinkScene builds client and server and counts how an
 * attempt ends: a ready event means the game goes on with the current account, a load of the first
 * scene means it restarts on another one. The tests steer the outcome through the sign-in id,
 * through who owns the account on the server, and through calls the server drops or refuses. Then
 * they run simulated time until one of the two ends is reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "services/PlatformSignIn.h"
#include "src/backend/account/AccountLinkEvents.h"
#include "src/backend/account/ChooseAccountPanel.h"
#include "src/backend/account/DeleteAccountPanel.h"
#include "src/backend/account/LinkPlatformController.h"
#include "src/backend/startup/ServerDownPanel.h"
#include "tests/support/PanelLayouts.h"
#include "src/backend/store/ModifiedPrefsFile.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::LinkPlatformController;
using backend::NetworkPrefs;
using engine::DeviceSettings;
using engine::Json;

// The name under which the server keeps this client's device account; ServerProps looks it up by
// this.
constexpr const char* kDevice = "test-device-0";

struct Counts {
  int ready = 0;
  int chooseOldSave = 0;
  int restarts = 0;
  void Ready() { ++ready; }
  void ChooseOldSave() { ++chooseOldSave; }
};

// One client's loading scene (login, store, configuration, link controller, connection panel)
// against a fresh local server; build index 0 only counts its loads.
class LinkScene {
 public:
  // The connection, the counters and the sign-in id are in place before the scene is built, so
  // nothing that building sets off can miss them.
  explicit LinkScene(const std::string& platformAccount, float answerWait = 15.0f) {
    engine::Context& client = world.client(0);
    local.Connect(client);
    // Current during the constructor alone. Code that later touches client state, such as Stored
    // or a button press, has to open its own scope.
    engine::ContextScope scope(client);
    subs.Add<core::LoginNetPrefsReadyEvent>(&counts, &Counts::Ready);
    subs.Add<backend::OnChooseOldSaveEvent>(&counts, &Counts::ChooseOldSave);
    engine::SceneManager::Get().AddToBuild("First", [this](engine::Scene&) { ++counts.restarts; });
    services::PlatformSignIn::Get().set_accountId(platformAccount);
    testing_support::BuildBackendScene(client);
    engine::GameObject& link = engine::GameObject::Create("Link");
    link.AddComponent<LinkPlatformController>().set_answerWait(answerWait);
    panel = &testing_support::InstantiatePanel<backend::ServerDownPanel>("ServerDownPanel");
  }

  // Another device's game account owns the platform account.
  void GiveToAnotherAccount(const std::string& platformAccount) {
    // Goes straight into the server and not through the client, so the client under test learns of
    // the other owner when it tries to link.
    const Json request{{"jsonrpc", "2.0"},
                       {"id", "t"},
                       {"method", "linkGooglePlayID"},
                       {"params", Json::array({platformAccount, "another-device"})}};
    local.server().Handle(request.dump());
  }
  bool RunUntil(const std::function<bool()>& condition, double seconds = 60.0) {
    return world.RunUntil(condition, seconds);
  }
  // Waits for either end of the attempt, and returns false if neither comes within 60 simulated
  // seconds.
  bool Settled() {
    return RunUntil([&] { return counts.ready > 0 || counts.restarts > 0; });
  }
  std::string Stored(const char* key) {
    engine::ContextScope scope(world.client(0));
    // The marker keeps a missing key apart from one that holds an empty text.
    return DeviceSettings::HasKey(key) ? DeviceSettings::GetString(key) : "<none>";
  }
  // Reads the server's own copy, which shows that a write arrived and was not merely kept on the
  // client.
  Json ServerProps() { return testing_support::ServerProps(local.server(), kDevice); }

  // Declared before world so that the server outlives the client connected to it. In the same way
  // subs follows counts, which its handlers point to.
  testing_support::LocalGameServer local;
  testing_support::TestWorld world{1};
  Counts counts;
  core::Subscriptions subs;
  // A Ref, because a scene change may destroy the panel; tests check it before use.
  engine::Ref<backend::ServerDownPanel> panel;
};

TEST(AccountLinkTest, FirstLoadLinksOrContinuesOnTheDeviceAccount) {
  struct Case {
    const char* name;
    const char* platformAccount;  // empty: the device has none, so the sign-in fails
    bool ownedElsewhere;
    int failedWrites;  // setProp answers with code 5
    const char* storedId;
  };
  const Case cases[] = {
      {"sign-in fails", "", false, 0, "<none>"},
      {"link made", "gp-new", false, 0, "gp-new"},
      {"the switch's PlatformID write fails", "gp-1", true, 50, "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkScene scene(c.platformAccount);
    if (c.ownedElsewhere) scene.GiveToAnotherAccount(c.platformAccount);
    // With "PlatformID" refused the switch is given up: the game goes on with the device account,
    // does not restart, and stores no platform id on the device.
    if (c.failedWrites > 0) scene.local.server().testControls().AnswerCode(5, c.failedWrites, "setProp");
    ASSERT_TRUE(scene.Settled());
    // Another second, so that a late restart or a second ready event would show up in the counts.
    scene.world.RunFor(1.0);
    EXPECT_EQ(scene.counts.ready, 1);
    EXPECT_EQ(scene.counts.restarts, 0);
    EXPECT_EQ(scene.counts.chooseOldSave, 0);
    EXPECT_EQ(scene.Stored(LinkPlatformController::googlePlayIDKey), c.storedId);
  }
}

TEST(AccountLinkTest, PlatformAccountOwnedElsewhereSwitchesToIt) {
  LinkScene scene("gp-1");
  scene.GiveToAnotherAccount("gp-1");
  ASSERT_TRUE(scene.Settled());
  // A switch ends in a restart in place of the ready event, so the two counts exclude each other
  // here.
  EXPECT_EQ(scene.counts.restarts, 1);
  EXPECT_EQ(scene.counts.chooseOldSave, 1);
  EXPECT_EQ(scene.counts.ready, 0);
  EXPECT_EQ(scene.Stored(LinkPlatformController::googlePlayIDKey), "gp-1");
  EXPECT_EQ(scene.ServerProps()["PlatformID"], "gp-1");  // written on the device's account
}

TEST(AccountLinkTest, AnUnansweredStepShowsTheConnectionPanelAndGoesOnAfterReconnect) {
  struct Case {
    const char* dropped;
    bool ownedElsewhere;
  };
  // The logout belongs to the switch, so that case needs an account owned elsewhere; the link
  // request is dropped on a platform account nobody owns yet.
  for (const Case c : {Case{"linkGooglePlayID", false}, Case{"logout", true}}) {
    SCOPED_TRACE(c.dropped);
    // An answer wait of 2 instead of 15 brings the connection panel up sooner.
    LinkScene scene("gp-2", 2.0f);
    if (c.ownedElsewhere) scene.GiveToAnotherAccount("gp-2");
    scene.local.server().testControls().Drop(1, c.dropped);
    ASSERT_TRUE(scene.RunUntil([&] { return scene.panel && scene.panel->isShown(); }, 30.0));
    // While the panel is up the attempt is still open: neither continued nor restarted.
    EXPECT_EQ(scene.counts.ready + scene.counts.restarts, 0);
    scene.world.RunFor(0.3);  // the panel takes input once it has animated in
    {
      engine::ContextScope scope(scene.world.client(0));
      scene.panel->reconnectButton()->Press();
    }
    ASSERT_TRUE(scene.Settled());
    // After the reconnect the dropped step is made good, and each case ends as it would have
    // without the loss.
    EXPECT_EQ(scene.counts.ready, c.ownedElsewhere ? 0 : 1);
    EXPECT_EQ(scene.counts.restarts, c.ownedElsewhere ? 1 : 0);
    EXPECT_EQ(scene.Stored(LinkPlatformController::googlePlayIDKey), "gp-2");
  }
}

TEST(AccountLinkTest, ChooseThisDeviceMovesThePlatformAccountHere) {
  LinkScene scene("");
  ASSERT_TRUE(scene.Settled());
  // Handed over after loading has settled, so the ready event counted so far belongs to loading
  // and the second one, checked below, to the relink.
  scene.GiveToAnotherAccount("gp-3");
  struct Relinks {
    int succeeded = 0;
    // A failure weighs -100, so it ends the wait below and cannot be hidden by a success: one of
    // each gives -99, not 1.
    void On(const bool& success) { succeeded += success ? 1 : -100; }
  } relinks;
  engine::ContextScope scope(scene.world.client(0));
  core::GlobalEventManager::Get().GetEvent<backend::OnAccountRelinkEvent>().Subscribe(&relinks, &Relinks::On);
  auto& panel = testing_support::InstantiatePanel<backend::ChooseAccountPanel>("ChooseAccountPanel");
  panel.SetID("gp-3");
  panel.Open();
  EXPECT_TRUE(panel.content()->activeSelf());
  EXPECT_NE(panel.description()->text().find("<color=#EEC650FF>Google play ID</color>"), std::string::npos)
      << panel.description()->text();
  panel.chooseThisDeviceButton()->Press();
  scene.world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(panel.content()->activeSelf());
  ASSERT_TRUE(scene.RunUntil([&] { return relinks.succeeded != 0; }));
  EXPECT_EQ(relinks.succeeded, 1);
  EXPECT_EQ(DeviceSettings::GetString(LinkPlatformController::googlePlayIDKey), "gp-3");
  EXPECT_EQ(NetworkPrefs::GetString("PlatformID"), "gp-3");
  // The live link controller takes the relink as the end of its attempt.
  EXPECT_EQ(scene.counts.ready, 2);
  // relinks is a local, and the event manager would otherwise keep a pointer to it after the test
  // returns.
  core::GlobalEventManager::Get().GetEvent<backend::OnAccountRelinkEvent>().Unsubscribe(&relinks, &Relinks::On);
}

TEST(AccountLinkTest, DeletionNeedsTheExactWordAndThenWipesTheDevice) {
  LinkScene scene("");
  ASSERT_TRUE(scene.Settled());
  testing_support::LogRecord log(scene.world.client(0));
  engine::ContextScope scope(scene.world.client(0));
  // Settings for the deletion to remove; "Language" is also checked to survive the wrong words.
  DeviceSettings::SetString("Language", "German");
  DeviceSettings::SetInt("ServerRegion", 2);
  auto& panel = testing_support::InstantiatePanel<backend::DeleteAccountPanel>("DeleteAccountPanel");
  core::GlobalEventManager::Get().GetEvent<backend::OnDeleteAccountButtonClickEvent>().Publish();
  EXPECT_TRUE(panel.descriptionWindow()->activeSelf());
  EXPECT_FALSE(panel.confirmationWindow()->activeSelf());
  panel.deleteAccountButton()->Press();
  scene.world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(panel.confirmationWindow()->activeSelf());
  // Wrong case, a leading space and a trailing space: the word is compared as typed, neither
  // trimmed nor folded to lower case.
  for (const char* typed : {"Delete", " delete", "delete "}) {
    panel.inputField()->set_text(typed);
    panel.confirmButton()->Press();
    scene.world.RunFor(testing_support::kButtonPress);
  }
  // Gives a deletion started by mistake the time to reach the log.
  scene.world.RunFor(1.0);
  EXPECT_EQ(log.Count("DeleteAccountSuccess"), 0);
  EXPECT_TRUE(DeviceSettings::HasKey("Language"));

  // A write still unconfirmed when the account goes.
  scene.local.server().testControls().Drop(1, "setProp");
  NetworkPrefs::SetInt("Unconfirmed", 1);
  // typed, the way a player enters it
  panel.inputField()->set_text("");
  // The text goes in through the event system, so the field has to be active first. It was emptied
  // above, or the last wrong word would still be in it.
  panel.inputField()->ActivateInputField();
  engine::EventSystem::current().SendText("delete");
  EXPECT_EQ(panel.inputField()->textComponent()->text(), "delete");
  panel.confirmButton()->Press();
  // A successful deletion ends by quitting the application, so that is the sign to wait for.
  ASSERT_TRUE(scene.RunUntil([] { return engine::Application::isQuitting(); }, 10.0));
  EXPECT_EQ(log.Count("DeleteAccountSuccess"), 1);
  for (const char* key : {"Language", "ServerRegion", "configVersion"}) {
    EXPECT_FALSE(DeviceSettings::HasKey(key)) << key;
  }
  // The write the server did not answer must be gone as well, or a change made for the deleted
  // account would stay behind on the device.
  EXPECT_EQ(backend::ModifiedPrefsFile().Load(), Json::object());
}

}  // namespace
