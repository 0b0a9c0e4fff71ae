/*
 * Works the settings window through its buttons, found by their path, and compares the stored
 * device settings, the engine's state and the labels. The base fixture builds the window for one
 * client; the derived one first logs that client in to a local server and adds the choose-account
 * panel. Choices already on the device are read while the window opens, so a test that needs one
 * stores it before calling Open. Linking runs from the button through the platform sign-in to the
 * server's reply, and the linked look waits for that reply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "services/AddressOpener.h"
#include "services/PlatformSignIn.h"
#include "src/backend/account/AccountLinkEvents.h"
#include "src/backend/account/ChooseAccountPanel.h"
#include "src/backend/startup/LoadingGameManager.h"
#include "src/backend/startup/LoginController.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/options/AllOptionsKeyPro.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/SettingsWindow.h"
#include "src/ui/panels/SelectLanguagePanel.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DeviceSettings;
using engine::Json;

const std::string kRows = "Frame/Rows/";
const std::string kLinkButton = kRows + "linkGooglePanel/linkGooglePlayButton";

// Heard is the handler given to the language event, so count tells how often the change was
// announced, not just whether it was.
struct LanguageChanges {
  int count = 0;
  void Heard() { ++count; }
};

// One client's menu with the settings window, built the way the menu scene builds it.
class SettingsWindowScreen : public ::testing::Test {
 protected:
  // Shown as the side menu's button shows it, unless told otherwise.
  ui::SettingsWindow& Open(bool shown = true) {
    window = &testing_support::InstantiatePanel<ui::SettingsWindow>("SettingsWindow");
    // Lets the window start and take over the stored settings before it is shown. With shown
    // false, a test sees what the start alone has done.
    world.Step();
    if (shown) window->Show();
    return *window;
  }
  // Paths run from the window's root and must name an existing object, because the result of Find
  // is used directly.
  engine::GameObject& At(const std::string& path) const { return window->transform().Find(path)->gameObject(); }
  // Looks at the whole hierarchy, so an active object under a switched-off row counts as hidden.
  bool Active(const std::string& path) const { return At(path).activeInHierarchy(); }
  std::string Text(const std::string& path) const { return At(path).GetComponent<engine::Text>()->text(); }
  // Runs the world for the length of a button press before returning, so callers can check the
  // effect on the next line.
  void Click(const std::string& path) {
    At(path).GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  // Mixing a full volume of 1 returns just what the category leaves of it: 0 when muted, 0.5 at
  // half volume.
  float Heard(const char* category) const { return engine::AudioManager::Get().Mix(category, 1.0f); }

  // The world comes before the scope, which is built from its client and has to end first.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  ui::SettingsWindow* window = nullptr;
};

TEST_F(SettingsWindowScreen, AFirstLaunchStoresTheSoundOnAndShowsTheMusicOff) {
  ASSERT_FALSE(DeviceSettings::HasKey("SFX"));
  // The window is never shown here: the defaults must be stored and the mutes applied by its start
  // alone.
  Open(false);
  // The fallback of -1 keeps a missing key apart from a stored 0.
  EXPECT_EQ(DeviceSettings::GetInt("SFX", -1), 1);
  // The shown button is the one that turns the switch the other way.
  EXPECT_TRUE(Active(kRows + "sound/sfxOffButton"));
  EXPECT_FALSE(Active(kRows + "sound/sfxOnButton"));
  EXPECT_TRUE(Active(kRows + "music/musicOnButton"));
  EXPECT_FALSE(Active(kRows + "music/musicOffButton"));
  EXPECT_EQ(Heard("sounds"), 1.0f);
  EXPECT_EQ(Heard("music"), 0.0f);
  EXPECT_EQ(Text("Frame/version"), "v." + engine::Application::version());
  EXPECT_FALSE(window->isShown());
}

TEST_F(SettingsWindowScreen, TheSwitchesStoreAndMuteTheirCategoryEvenAfterTheOptionsApplyTheirVolumes) {
  Open();
  // Only the button for the opposite state is visible. After a first launch, with music off and
  // sound on, those are musicOnButton and sfxOffButton.
  Click(kRows + "music/musicOnButton");
  Click(kRows + "sound/sfxOffButton");
  EXPECT_EQ(DeviceSettings::GetInt("Music"), 1);
  EXPECT_EQ(DeviceSettings::GetInt("SFX"), 0);
  EXPECT_TRUE(Active(kRows + "music/musicOffButton"));
  EXPECT_TRUE(Active(kRows + "sound/sfxOnButton"));
  EXPECT_EQ(Heard("music"), 1.0f);
  EXPECT_EQ(Heard("sounds"), 0.0f);

  // The options panel starts after the window and applies its stored volumes: the switch holds.
  DeviceSettings::SetFloat(settings::AllOptionsKeyPro::MusicVolumen, 0.5f);
  Click(kRows + "music/musicOffButton");
  testing_support::InstantiatePanel<settings::bl_AllOptionsPro>("OptionsPanel");
  world.Step();
  // Volume and mute are kept apart. The panel's 0.5 is applied to the category, but the mix stays
  // 0 while the switch is off; switching it on then gives 0.5 and not full volume.
  EXPECT_EQ(engine::AudioManager::Get().CategoryVolume("music"), 0.5f);
  EXPECT_EQ(Heard("music"), 0.0f);
  EXPECT_EQ(Heard("sounds"), 0.0f);
  Click(kRows + "music/musicOnButton");
  EXPECT_EQ(Heard("music"), 0.5f);
}

// The switch is not a plain toggle: 30 goes to 60, and the other rates tried here, 60, 45 and 0,
// go to 30.
TEST_F(SettingsWindowScreen, TheFrameRateSwitchGoesTo60OnlyFrom30) {
  settings::GameQualitySettings quality;
  quality.isChangingFPSOn = true;
  quality.defaultFPS = 60;
  settings::GameQualityController::SetSettings(quality);
  Open();
  // No rate is stored yet and the quality allows changing it, so the preset's default of 60 is
  // taken.
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(Text(kRows + "fpsSettings/fpsButton/fpsText"), "60");
  // Each press from the rate it finds, whoever set it.
  struct Press {
    int before;
    int after;
  };
  for (const Press& press : {Press{30, 60}, Press{60, 30}, Press{45, 30}, Press{0, 30}}) {
    // Sets the engine's rate behind the window's back. Before the press from 45, the stored value
    // and the label both say 30; a window that trusted either would go to 60, while the engine's
    // own rate leads to 30.
    engine::Application::set_targetFrameRate(press.before);
    Click(kRows + "fpsSettings/fpsButton");
    EXPECT_EQ(engine::Application::targetFrameRate(), press.after) << "from " << press.before;
    EXPECT_EQ(DeviceSettings::GetInt("FPSmax"), press.after) << "from " << press.before;
    EXPECT_EQ(Text(kRows + "fpsSettings/fpsButton/fpsText"), std::to_string(press.after));
  }
}

TEST_F(SettingsWindowScreen, TheStoredFrameRateOrThePresetsDefaultIsTakenWhereTheQualityAllowsIt) {
  struct Case {
    bool allowed;
    int stored;  // 0: none stored
    int expected;
  };
  // With changes allowed, a stored 60 wins over the default of 30. With changes forbidden, neither
  // is applied and the rate stays at 45, whether or not something is stored.
  for (const Case& c : {Case{true, 0, 30}, Case{true, 60, 60}, Case{false, 60, 45}, Case{false, 0, 45}}) {
    settings::GameQualitySettings quality;
    quality.isChangingFPSOn = c.allowed;
    quality.defaultFPS = 30;
    settings::GameQualityController::SetSettings(quality);
    // Opening the window or the previous case may have left a rate stored, so the key is cleared
    // first and written only for cases that need it.
    DeviceSettings::DeleteKey("FPSmax");
    if (c.stored) DeviceSettings::SetInt("FPSmax", c.stored);
    // 45 is neither the default nor the stored rate, so an untouched rate can be recognised.
    engine::Application::set_targetFrameRate(45);
    Open();
    EXPECT_EQ(engine::Application::targetFrameRate(), c.expected) << c.allowed << " " << c.stored;
    EXPECT_EQ(Active(kRows + "fpsSettings"), c.allowed);
    // The old window is destroyed and a frame is run before the next case opens its own, so two
    // windows do not live side by side.
    engine::Destroy(window->gameObject());
    world.Step();
  }
}

TEST_F(SettingsWindowScreen, TheControlsButtonNamesTheStoredTypeAndTheChoiceStoresIt) {
  struct Case {
    int stored;
    const char* label;
  };
  // 5 is outside the known types and is shown as "Locked", just like 1.
  for (const Case& c : {Case{0, "Fully flexible"}, Case{1, "Locked"}, Case{2, "Flexible"}, Case{5, "Locked"}}) {
    DeviceSettings::SetInt("ControlType", c.stored);
    Open();
    EXPECT_EQ(Text(kRows + "controls/controlsButton/Label"), c.label) << c.stored;
    engine::Destroy(window->gameObject());
    world.Step();
  }
  Open();
  Click(kRows + "controls/controlsButton");
  // Gives the choice window time to open; its buttons take presses only while the canvas groups
  // above them allow interaction.
  world.RunFor(0.5);
  EXPECT_TRUE(engine::CanvasGroup::GroupsAllowInteraction(At("ControlsSettings/Window/Frame/flexibleButton")));
  Click("ControlsSettings/Window/Frame/flexibleButton");
  world.RunFor(0.5);
  // The stored type was still 5 from the last case above, so both the 2 and the new label come
  // from this press.
  EXPECT_EQ(DeviceSettings::GetInt("ControlType"), 2);
  EXPECT_EQ(Text(kRows + "controls/controlsButton/Label"), "Flexible");
  EXPECT_FALSE(engine::CanvasGroup::GroupsAllowInteraction(At("ControlsSettings/Window/Frame/flexibleButton")));
}

TEST_F(SettingsWindowScreen, TheQuestTrackerChoiceIsStoredAndNamed) {
  Open();
  // With nothing stored, the tracker's label falls back to "Show all".
  EXPECT_EQ(Text(kRows + "quests/questsButton/Label"), "Show all");
  Click(kRows + "quests/questsButton");
  world.RunFor(0.5);
  Click("QuestsSettings/Window/Frame/hideAllButton");
  EXPECT_EQ(DeviceSettings::GetInt("QuestsSetting"), 2);
  EXPECT_EQ(Text(kRows + "quests/questsButton/Label"), "Hide all");
}

TEST_F(SettingsWindowScreen, AnotherLanguageIsStoredRedrawnAndAnnouncedOnceThenTheListCloses) {
  // Sets the language in the engine without storing it. The missing key checked further down then
  // proves that pressing the current language writes nothing.
  engine::Localization::SetCurrentLanguage("English");
  Open();
  LanguageChanges changes;
  // Declared after the counter, so the subscriptions, which were given its address, are destroyed
  // before it.
  core::Subscriptions subs;
  subs.Add<ui::OnLanguageChangeEvent>(&changes, &LanguageChanges::Heard);
  const auto* list = window->gameObject().GetComponentInChildren<ui::SelectLanguagePanel>();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->isShown());
  Click(kRows + "language/languageButton");
  EXPECT_TRUE(list->isShown());

  // The current language: nothing happens and the list stays.
  Click("SelectLanguagePanel/Frame/Languages/English");
  world.Step();
  EXPECT_EQ(changes.count, 0);
  EXPECT_FALSE(DeviceSettings::HasKey("Language"));
  EXPECT_TRUE(list->isShown());

  Click("SelectLanguagePanel/Frame/Languages/French");
  // No extra frame is run before these checks: storing, redrawing and announcing are complete when
  // the press returns. Only the closing of the list needs the later steps.
  EXPECT_EQ(changes.count, 1);
  EXPECT_EQ(DeviceSettings::GetString("Language"), "French");
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "French");
  EXPECT_EQ(Text("Frame/Title"), "Paramètres");
  EXPECT_EQ(Text(kRows + "language/languageButton/languageName"), "French");
  // A label chosen by the stored control type must be redrawn too, not just fixed texts such as
  // the title.
  EXPECT_EQ(Text(kRows + "controls/controlsButton/Label"), "Entièrement libre");
  world.Step();
  world.Step();
  EXPECT_FALSE(list->isShown());

  engine::Localization::SetCurrentLanguage("Russian");
  // The change is made outside the list and announced by hand, so the window has to follow the
  // event and not only its own buttons.
  core::GlobalEventManager::Get().GetEvent<ui::OnLanguageChangeEvent>().Publish();
  EXPECT_EQ(Text(kRows + "language/languageButton/languageName"), "Русский");
}

TEST_F(SettingsWindowScreen, SupportAndTheLegalPagesOpenTheirAddresses) {
  Open();
  Click(kRows + "helpAndSupportButton");
  Click(kRows + "policyButton");
  Click(kRows + "termsOfServiceButton");
  // The whole list is compared, so each press must open exactly one address, in the order of the
  // presses. This fixture logs nobody in, so the subject ends without a player id.
  const std::vector<std::string> expected = {"mailto:support@velmora.game?subject=From_Player_with_id:_&body=",
                                             "https://velmora.game/privacy", "https://velmora.game/terms"};
  EXPECT_EQ(services::AddressOpener::Get().opened(), expected);
}

TEST_F(SettingsWindowScreen, AnUnknownStoredLanguageFallsBackToEnglishLogged) {
  testing_support::LogRecord log(world.client(0));
  DeviceSettings::SetString("Language", "Klingon");
  EXPECT_EQ(backend::LoadingGameManager::ChooseLanguage(), "English");
  // Must hold before the first entry is read. The error names the rejected language, and the valid
  // choice afterwards leaves the count at 1.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Klingon"), std::string::npos);
  DeviceSettings::SetString("Language", "German");
  EXPECT_EQ(backend::LoadingGameManager::ChooseLanguage(), "German");
  EXPECT_EQ(log.Errors().size(), 1u);
}

// The window on a client logged in to a fresh local server, with the menu's choose-account panel.
class SettingsWindowLink : public SettingsWindowScreen {
 protected:
  // The order matters: the server is connected before the scene that logs in is built, and the
  // window opens only after the login is complete and the choose-account panel exists. A failed
  // assertion here keeps the test body from running.
  void SetUp() override {
    local.Connect(world.client(0));
    testing_support::BuildBackendScene(world.client(0));
    ASSERT_TRUE(world.RunUntil([] { return backend::LoginController::isAuthComplete(); }, 60.0));
    chooseAccount = &testing_support::InstantiatePanel<backend::ChooseAccountPanel>("ChooseAccountPanel");
    Open();
  }
  // Both backgrounds are checked, so a look that is only half switched does not count as linked.
  bool LinkedLook() const {
    return Active(kLinkButton + "/googlePlayConnectedBg") && !Active(kLinkButton + "/googlePlayConnectBg");
  }
  bool Clickable() const { return At(kLinkButton).GetComponent<engine::Button>()->interactable(); }
  // The button is clickable before a press as well, so the count of sign-ins is needed to keep
  // this from being true at once.
  bool Answered() const {
    return services::PlatformSignIn::Get().authentications() > 0 && (Clickable() || LinkedLook());
  }
  // Another device's game account owns the platform account.
  void GiveToAnotherAccount(const std::string& platformAccount) {
    const Json request{{"jsonrpc", "2.0"},
                       {"id", "t"},
                       {"method", "linkGooglePlayID"},
                       {"params", Json::array({platformAccount, "another-device"})}};
    // Handed straight to the server, so the client under test takes no part in it and learns of
    // the owner only through its own link attempt.
    local.server().Handle(request.dump());
  }

  testing_support::LocalGameServer local;
  backend::ChooseAccountPanel* chooseAccount = nullptr;
};

TEST_F(SettingsWindowLink, AnAcceptedLinkStoresTheIdAndOnlyThenShowsTheLinkedLook) {
  // The sign-in reports this id, so it has to be set before the press.
  services::PlatformSignIn::Get().set_accountId("gp-free");
  EXPECT_FALSE(LinkedLook());
  Click(kLinkButton);
  ASSERT_TRUE(world.RunUntil([&] { return LinkedLook(); }, 30.0));
  EXPECT_EQ(DeviceSettings::GetString("GooglePlayID"), "gp-free");
  EXPECT_FALSE(Clickable());
  EXPECT_FALSE(chooseAccount->content()->activeSelf());
}

TEST_F(SettingsWindowLink, AnIdOwnedElsewhereOpensTheChoiceAndStoresNothing) {
  // The other account must own the id before the press; otherwise the server would find it free.
  GiveToAnotherAccount("gp-taken");
  services::PlatformSignIn::Get().set_accountId("gp-taken");
  Click(kLinkButton);
  ASSERT_TRUE(world.RunUntil([&] { return chooseAccount->content()->activeSelf(); }, 30.0));
  EXPECT_EQ(chooseAccount->ID(), "gp-taken");
  // An open choice is not a link yet: no id is kept, and the button stays usable for another
  // attempt.
  EXPECT_FALSE(DeviceSettings::HasKey("GooglePlayID"));
  EXPECT_FALSE(LinkedLook());
  EXPECT_TRUE(Clickable());
  // Keeping this device's progress moves the platform account here: linked once the server says so.
  chooseAccount->chooseThisDeviceButton()->Press();
  ASSERT_TRUE(world.RunUntil([&] { return LinkedLook(); }, 30.0));
  EXPECT_EQ(DeviceSettings::GetString("GooglePlayID"), "gp-taken");
  EXPECT_FALSE(Clickable());
}

TEST_F(SettingsWindowLink, AFailedSignInLeavesTheButtonUnlinkedAndClickable) {
  testing_support::LogRecord log(world.client(0));
  // An empty account id stands for a sign-in that fails.
  services::PlatformSignIn::Get().set_accountId("");
  Click(kLinkButton);
  // Waits on Answered because a failure changes nothing in the look that could be waited for.
  ASSERT_TRUE(world.RunUntil([&] { return Answered(); }, 5.0));
  EXPECT_TRUE(Clickable());
  EXPECT_FALSE(LinkedLook());
  EXPECT_FALSE(DeviceSettings::HasKey("GooglePlayID"));
  EXPECT_EQ(log.Count("Social.localUser.Authenticate: false"), 1);
}

TEST_F(SettingsWindowLink, AReplyWithoutAReadableDataIsAFailedLink) {
  // In order: no data at all, data as text, a non-zero code beside a good data, a fractional data,
  // and an array in place of an object. Each must count as a failure although some contain a zero
  // where success has one.
  const Json replies[] = {Json{{"code", 0}}, Json{{"code", 0}, {"data", "0"}}, Json{{"code", 2}, {"data", 0}},
                          Json{{"code", 0}, {"data", 1.5}}, Json::array({0})};
  for (const Json& reply : replies) {
    testing_support::LogRecord log(world.client(0));
    // An id is planted first, so the check proves that a failed reply removes a stored id and does
    // not merely refrain from writing one.
    DeviceSettings::SetString("GooglePlayID", "stale");
    // Called directly, without sign-in or server, so malformed replies can be tried. The log
    // record is new for each reply, so the single error belongs to that reply alone.
    window->OnLinkReply(reply);
    EXPECT_FALSE(DeviceSettings::HasKey("GooglePlayID")) << reply.dump();
    EXPECT_FALSE(LinkedLook()) << reply.dump();
    EXPECT_TRUE(Clickable()) << reply.dump();
    EXPECT_FALSE(chooseAccount->content()->activeSelf()) << reply.dump();
    EXPECT_EQ(log.Errors().size(), 1u) << reply.dump();
  }
  // The same window takes a sound reply afterwards.
  window->OnLinkReply(Json{{"code", 0}, {"data", 0}});
  EXPECT_TRUE(LinkedLook());
}

}  // namespace
