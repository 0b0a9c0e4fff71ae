/*
 * Checks the options panel without a gamepad: the defaults and stored values it loads, what its
 * rows do to the engine's quality, audio and screen settings, and what the rest of the game hears
 * from it. Tests that need stored keys or certain screen modes set them before Open, because the
 * panel takes them up as it starts. After that they move sliders, dropdowns and buttons found by
 * path and compare the row's label with the engine's state. Where values must outlive the panel,
 * it is destroyed, client 0 is restarted and the panel is opened anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/loc/Localization.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/settings/QualityChangeEvent.h"
#include "src/settings/options/ChangeSettingsController.h"
#include "src/settings/options/bl_BrightnessImage.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/hud/HUDManager.h"
#include "src/ui/GameMenuActiveEvent.h"
#include "src/ui/SettingsTabController.h"
#include "src/ui/SettingsTabSelection.h"
#include "src/ui/SettingsWindow.h"
#include "src/ui/SettingsWindowController.h"
#include "src/scenes/Panels.h"
#include "tests/support/PanelLayouts.h"
#include "tests/settings/MenuActiveHeard.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DeviceSettings;
using engine::QualitySettings;
using settings::bl_AllOptionsPro;

const std::string kGraphics = "SettingsPanel/Pages/Graphics/";

struct OptionsMenu : ::testing::Test {
  // Not done in a constructor, so that a test can first store keys or set the screen. The step
  // gives the panel its first frame, after which its values are loaded. The menu pointer is
  // replaced on each call and is what Label and Slider search from.
  bl_AllOptionsPro& Open() {
    scenes::RegisterLayouts();
    engine::Layouts::Instantiate("BrightnessImage", nullptr);
    menu = &testing_support::InstantiatePanel<bl_AllOptionsPro>("OptionsPanel");
    world.Step();
    return *menu;
  }
  // Takes a path below the Graphics page, unlike Slider, which starts at the panel's root and
  // therefore needs kGraphics in front for a graphics row.
  std::string Label(const std::string& path) const {
    return menu->transform().Find(kGraphics + path)->gameObject().GetComponent<engine::Text>()->text();
  }
  engine::Slider& Slider(const std::string& path) const {
    return *menu->transform().Find(path)->gameObject().GetComponent<engine::Slider>();
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  bl_AllOptionsPro* menu = nullptr;
};

TEST_F(OptionsMenu, ADeviceWithoutKeysGetsTheDefaults) {
  bl_AllOptionsPro& options = Open();
  EXPECT_EQ(options.CurrentQuality(), 3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  // These are indexes into the choices, not the settings themselves: anti-aliasing index 1 is the
  // choice labelled X2.
  EXPECT_EQ(options.CurrentAA(), 1);
  EXPECT_EQ(options.CurrentAS(), 1);
  EXPECT_EQ(options.CurrentVSC(), 1);
  EXPECT_EQ(options.cacheShadowDistance(), 40);
  EXPECT_EQ(options.brightness(), 1);
  EXPECT_TRUE(options.realtimeReflection());
  EXPECT_FALSE(options.isPauseSound());
  EXPECT_EQ(Label("AntiAliasing/Value"), "X2");
  EXPECT_EQ(Label("ShadowDistance/Value"), "40m");
  // Brightness works through a veil over the picture whose alpha is one minus the value, so 0.4
  // gives 0.6 while the label shows 40%.
  Slider(kGraphics + "Brightness/Slider").set_value(0.4f);
  const auto* veil = engine::FindObjectOfType<settings::bl_BrightnessImage>();
  ASSERT_NE(veil, nullptr);
  EXPECT_FLOAT_EQ(veil->gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 0.6f);
  EXPECT_EQ(Label("Brightness/Value"), "40%");
  // Shown on the first call: the panel starts hidden.
  const engine::GameObject& panel = menu->transform().Find("SettingsPanel")->gameObject();
  EXPECT_FALSE(panel.activeSelf());
  options.ShowMenu();
  EXPECT_TRUE(panel.activeSelf());
  // ShowMenu is a toggle, so the second call hides the panel again.
  options.ShowMenu();
  EXPECT_FALSE(panel.activeSelf());
}

// The menu's settings button opens the settings window, whose options button opens the panel.
TEST_F(OptionsMenu, TheMenusSettingsButtonOpensIt) {
  auto& window = testing_support::InstantiatePanel<ui::SettingsWindow>("SettingsWindow");
  Open();
  engine::GameObject* buttons = engine::Layouts::Instantiate("LeftMenu", nullptr);
  world.Step();
  // The effect of a press is not read at once: the world first runs for kButtonPress so that the
  // button can act.
  const auto press = [&](engine::Transform* at) {
    at->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  };
  press(buttons->transform().Find("settingsButton"));
  EXPECT_TRUE(window.isShown());
  // The first button opens just the settings window; the options panel must wait for its own
  // button.
  EXPECT_FALSE(menu->isShow());
  press(window.transform().Find("Frame/Rows/optionsButton"));
  EXPECT_TRUE(menu->isShow());
  EXPECT_TRUE(menu->transform().Find("SettingsPanel")->gameObject().activeSelf());
  press(window.transform().Find("Frame/closeButton"));
  EXPECT_FALSE(window.isShown());
}

TEST_F(OptionsMenu, CyclingVisitsEveryChoiceBothWays) {
  bl_AllOptionsPro& options = Open();
  // One press: the arrow to use, the label expected after it and the value the engine must then
  // hold. Steps of an option build on each other, so their order matters.
  struct Step {
    const char* button;
    const char* label;
    int engineValue;
  };
  struct Case {
    const char* option;
    std::vector<Step> steps;
    int (*read)();
  };
  // Each list starts from the option's default. Anti-aliasing begins at X2, so one Previous gives
  // X0 and the next wraps to X8. The texture limit begins at full resolution, so its first
  // Previous wraps straight to 3. For cascades and anti-aliasing the engine value is a number such
  // as 4 or 8, not the index of the choice.
  const Case cases[] = {
      {"AntiAliasing",
       {{"Previous", "X0", 0}, {"Previous", "X8", 8}, {"Next", "X0", 0}},
       &QualitySettings::antiAliasing},
      {"TextureLimit",
       {{"Previous", "tkOptEighthRes", 3}, {"Next", "tkOptFullRes", 0}, {"Next", "tkOptHalfRes", 1},
        {"Next", "tkOptQuarterRes", 2}, {"Next", "tkOptEighthRes", 3}},
       &QualitySettings::globalTextureMipmapLimit},
      {"ShadowCascades",
       {{"Previous", "tkOptFourCascades", 4}, {"Next", "tkOptNoCascades", 0}, {"Next", "tkOptTwoCascades", 2},
        {"Next", "tkOptFourCascades", 4}},
       &QualitySettings::shadowCascades},
  };
  options.ShowMenu();
  for (const Case& c : cases) {
    for (const Step& s : c.steps) {
      menu->transform().Find(kGraphics + c.option + "/" + s.button)->gameObject().GetComponent<engine::Button>()->Press();
      world.RunFor(testing_support::kButtonPress);
      // Labels that begin with t are localization keys and are translated before comparing. Labels
      // such as X8 are shown as they are.
      const std::string expected = s.label[0] == 't' ? engine::Localization::Translate(s.label) : s.label;
      EXPECT_EQ(Label(std::string(c.option) + "/Value"), expected) << c.option << " " << s.label;
      EXPECT_EQ(c.read(), s.engineValue) << c.option << " " << s.label;
    }
  }
}

TEST_F(OptionsMenu, StoredIndexesOutOfRangeAreClampedAndStoredAgain) {
  // One index above the range, one below it and one inside. The first becomes the last quality
  // level, -2 becomes 0, and 2 stays as it is.
  DeviceSettings::SetInt("GameName.QualityLevel", 9);
  DeviceSettings::SetInt("GameName.AntiAliasing", -2);
  DeviceSettings::SetInt("GameName.TextureLimit", 2);
  bl_AllOptionsPro& options = Open();
  EXPECT_EQ(options.CurrentQuality(), static_cast<int>(QualitySettings::names().size()) - 1);
  // The corrected index is also written back, so the next start reads a valid one.
  EXPECT_EQ(DeviceSettings::GetInt("GameName.QualityLevel"), options.CurrentQuality());
  EXPECT_EQ(options.CurrentAA(), 0);
  EXPECT_EQ(DeviceSettings::GetInt("GameName.AntiAliasing"), 0);
  EXPECT_EQ(options.CurrentTL(), 2);
}

TEST_F(OptionsMenu, TheDefaultResolutionIsItsPlaceAmongTheOfferedModes) {
  engine::Screen::SetSize(1920, 1080);
  // The offered list is shorter than the display's: 800 x 600 is left out and repeated sizes
  // appear once. 1920 x 1080 is therefore at index 5 here but at 2 in the dropdown, and 2 is the
  // index the menu must use.
  engine::Screen::SetResolutions({{800, 600}, {1280, 720}, {1280, 720}, {1600, 900}, {1600, 900}, {1920, 1080}});
  bl_AllOptionsPro& options = Open();
  const std::vector<engine::Resolution> offered = {{1280, 720}, {1600, 900}, {1920, 1080}};
  EXPECT_EQ(options.curResolutions(), offered);
  EXPECT_EQ(options.DefaultResolution(), 2);
  EXPECT_EQ(options.CurrentRS(), 2);
  const auto& dropdown = *menu->transform().Find(kGraphics + "Resolution/Dropdown")->gameObject().GetComponent<engine::Dropdown>();
  ASSERT_EQ(dropdown.options().size(), 3u);
  EXPECT_EQ(dropdown.options()[2].text, "1920 x 1080");
  EXPECT_EQ(dropdown.value(), 2);
}

// Until a mode is picked the window keeps its size, and the row says so, also when the display
// offers no mode of that size; a picked mode is what it shows.
TEST_F(OptionsMenu, TheResolutionRowShowsTheWindowsSizeUntilAModeIsPicked) {
  struct Case {
    engine::Resolution window;
    std::vector<engine::Resolution> modes;
    int stored;  // -1: none
    const char* shown;
  };
  // In the first two cases no mode matches the window, so its own size is shown, also when it is
  // upright. In the third the window's size is among the modes. In the last the stored index 1
  // wins over the window's 1280 x 720. That case stands at the end because stored settings outlive
  // a restart, and a later case would find the key still set.
  const std::vector<Case> cases = {
      {{1280, 720}, {{1280, 1280}}, -1, "1280 x 720"},
      {{720, 1280}, {{1280, 1280}, {1600, 900}}, -1, "720 x 1280"},
      {{1600, 900}, {{1280, 1280}, {1600, 900}}, -1, "1600 x 900"},
      {{1280, 720}, {{1280, 1280}, {1600, 900}}, 1, "1600 x 900"},
  };
  for (const Case& c : cases) {
    // Each case runs in a newly started client, whose context stays current until the end of the
    // round.
    engine::ContextScope restarted(world.Restart(0));
    engine::Screen::SetSize(c.window.width, c.window.height);
    engine::Screen::SetResolutions(c.modes);
    if (c.stored >= 0) DeviceSettings::SetInt("GameName.ResolutionScreen_", c.stored);
    Open();
    EXPECT_EQ(Label("Resolution/Dropdown/Caption"), c.shown) << c.shown;
    // The panel is destroyed and given a frame to go while its client is still current, before the
    // next round restarts it.
    engine::Destroy(menu->gameObject());
    world.Step();
  }
}

TEST_F(OptionsMenu, ShadowsOffAndOnBringBackTheChosenDistance) {
  bl_AllOptionsPro& options = Open();
  // Switched on explicitly, so the test does not depend on the default.
  options.SetShadowEnable(true);
  Slider(kGraphics + "ShadowDistance/Slider").set_value(75);
  EXPECT_EQ(QualitySettings::shadowDistance(), 75);
  options.SetShadowEnable(false);
  EXPECT_EQ(QualitySettings::shadowDistance(), 0);
  // A distance set while shadows are off is remembered but not applied: the engine stays at 0
  // until shadows return, and then gets 90 and not the earlier 75.
  options.ShadowDistance(90);
  EXPECT_EQ(QualitySettings::shadowDistance(), 0);
  options.SetShadowEnable(true);
  EXPECT_EQ(QualitySettings::shadowDistance(), 90);
}

TEST_F(OptionsMenu, VolumesFollowTheSlidersAndSurviveARestart) {
  // The result is not used. The call has the audio manager up before the panel applies its
  // volumes, and it is repeated after the restart for the new context.
  engine::AudioManager::Get();
  Open();
  Slider("SettingsPanel/Pages/Sound/SoundVolume/Slider").set_value(0.25f);
  Slider("SettingsPanel/Pages/Sound/MusicVolume/Slider").set_value(0.5f);
  EXPECT_FLOAT_EQ(engine::AudioManager::Get().CategoryVolume("sounds"), 0.25f);
  EXPECT_FLOAT_EQ(engine::AudioManager::Get().CategoryVolume("music"), 0.5f);
  EXPECT_EQ(menu->transform().Find("SettingsPanel/Pages/Sound/SoundVolume/Value")->gameObject().GetComponent<engine::Text>()->text(),
            "25%");
  // The old panel is gone before the restart, so the volumes read later come from storage and not
  // from its sliders.
  engine::Destroy(menu->gameObject());
  world.Step();

  engine::ContextScope restarted(world.Restart(0));
  engine::AudioManager::Get();
  bl_AllOptionsPro& options = Open();
  EXPECT_FLOAT_EQ(options.soundVolumen(), 0.25f);
  EXPECT_FLOAT_EQ(options.musicVolumen(), 0.5f);
  // The total volume was not touched, so it shows that each slider stores its own value and leaves
  // the others alone.
  EXPECT_FLOAT_EQ(options.totalVolumen(), 1);
  EXPECT_FLOAT_EQ(engine::AudioManager::Get().CategoryVolume("sounds"), 0.25f);
  EXPECT_FLOAT_EQ(Slider("SettingsPanel/Pages/Sound/MusicVolume/Slider").value(), 0.5f);
}

TEST_F(OptionsMenu, AQualityPickIsAppliedAndAnnounced) {
  bl_AllOptionsPro& options = Open();
  options.gameObject().AddComponent<settings::ChangeSettingsController>();
  world.Step();
  int heard = 0;
  // Subscriptions binds a method of an object, so the count is reached through this small type.
  struct Counter {
    int* count;
    void Heard() { ++*count; }
  };
  core::Subscriptions subs;
  Counter counter{&heard};
  subs.Add<core::QualityChangeEvent>(&counter, &Counter::Heard);
  auto& dropdown = *menu->transform().Find(kGraphics + "Quality/Dropdown")->gameObject().GetComponent<engine::Dropdown>();
  dropdown.set_value(1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(heard, 1);
  // Loading and applying again is not a pick: the level is set without another announcement.
  options.LoadAndApply();
  EXPECT_EQ(heard, 1);
}

// In the run, the options panel counts among the HUD's open windows while it shows, and the game
// hears that a menu is up, and down again, one frame after each showing and hiding.
TEST_F(OptionsMenu, InTheRunItCountsAsAnOpenWindowAndAnnouncesTheMenuAFrameLater) {
  auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
  bl_AllOptionsPro& options = Open();
  options.gameObject().AddComponent<ui::SettingsWindowController>();
  settings_tests::MenuActiveHeard heard;
  // Starting from 1 shows that the panel adds to and takes from the count and does not overwrite
  // it.
  hud.set_windowsOpenCount(1);  // the pause window under it

  options.ShowMenu();
  EXPECT_EQ(hud.windowsOpenCount(), 2);
  EXPECT_TRUE(heard.active.empty()) << "not in the frame it shows";
  world.Step();
  EXPECT_EQ(heard.active, std::vector<bool>{true});

  options.ShowMenu();
  EXPECT_EQ(hud.windowsOpenCount(), 1);
  world.Step();
  // The outer parentheses keep the comma in the braces from splitting the macro's arguments.
  EXPECT_EQ(heard.active, (std::vector<bool>{true, false}));
}

// The run's tab headers follow the options menu's tab, whoever changes it: the start tab's name is
// painted chosen, and a click on another tab paints that one and the first back.
TEST_F(OptionsMenu, InTheRunTheChosenTabsHeaderIsPainted) {
  bl_AllOptionsPro& options = Open();
  // No step follows: the start tab's header must be painted as soon as the controller is added.
  options.gameObject().AddComponent<ui::SettingsTabController>();
  const auto tab = [&](const char* name) {
    return options.transform().Find(std::string("SettingsPanel/Tabs/") + name)->gameObject().GetComponent<ui::SettingsTabSelection>();
  };
  // A header counts as chosen when its name has the selecting colour; the others carry defColor.
  const auto chosen = [&](const char* name) { return tab(name)->tabName()->color() == tab(name)->selectingColor(); };
  ASSERT_NE(tab("Graphics"), nullptr);
  EXPECT_TRUE(chosen("Graphics"));
  EXPECT_FALSE(chosen("Sound"));
  EXPECT_EQ(tab("Sound")->tabName()->color(), tab("Sound")->defColor());

  options.ShowMenu();
  options.transform().Find("SettingsPanel/Tabs/Sound")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(chosen("Sound"));
  EXPECT_FALSE(chosen("Graphics"));
  // A tab that was never chosen must stay unpainted when the choice moves between two others.
  EXPECT_FALSE(chosen("Language"));
}

}  // namespace
