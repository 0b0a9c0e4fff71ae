#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/KeyCode.h"
#include "engine/loc/LanguageTerms.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/window/FrameRecord.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/items/upgrade/ItemUpgradeTutorial.h"
#include "tests/support/LaunchedPlayer.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/LogLines.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiRecorder.h"

// From the main menu, the hub and a run's HUD, at a desktop's and a phone's screen: every button
// on the screen is pressed; each panel it opens (a layout of data/ui shown anew) is painted as the
// window paints it, checked for its layout and for texts every language has, and closed by its own
// close button or the back key.
namespace {
namespace crawl {

constexpr const char* kPlayButton = "PlayControls/playButtonCanvas/PlayButton";
constexpr const char* kHubScene = "\xD0\xA1itadel";
constexpr const char* kAtlas = "MainUI/AtlasWindow";
constexpr const char* kHeroChoice = "MainUI/HeroChoiceLayer";
constexpr const char* kChooseHero = "MainUI/HeroChoiceLayer/SafeArea/HeroChoice/Window/Frame/Choose";
constexpr double kLevelLimitSeconds = 300.0;
// Longer than a window's show or hide animation and a button's press.
constexpr double kSettleSeconds = 0.8;
constexpr int kPanelWidgets = 4;

struct ScreenSize {
  int width;
  int height;
};

// Buttons that leave the screen crawled rather than open a panel on it.
const std::set<std::string> kLeaving = {
    "PlayControls/playButtonCanvas/PlayButton",  // starts the run
    "HudLayer/SafeArea/ExitButton",              // leaves the hub for the menu
};

// The main menu's bottom bar switches its screens rather than open panels: a screen it shows is
// left by the bar's map tab, which shows the main screen again.
constexpr const char* kScreenTabs = "MainMenu/SafeArea/BottomMenu/Bar/";
constexpr const char* kMainScreenTab = "MainMenu/SafeArea/BottomMenu/Bar/map";

bool EndsWith(const std::string& path, const std::string& end) {
  return path == end || (path.size() > end.size() && path.ends_with(end) && path[path.size() - end.size() - 1] == '/');
}

bool Leaves(const std::string& path) {
  return std::ranges::any_of(kLeaving, [&](const std::string& end) { return EndsWith(path, end); });
}

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A panel's own way out: a button named for closing or going back.
bool ClosesItsPanel(const std::string& name) {
  const std::string lower = Lower(name);
  // A pause window's play button resumes the run; a question's no takes nothing further.
  return lower.starts_with("close") || lower.starts_with("cancel") || lower.starts_with("cross") || lower == "back" ||
         lower == "backbutton" || lower == "playbutton" || lower == "nobutton";
}

// A base of its own, built before the player's world: the painter's font outlives every context of it.
struct Painting {
  testing_support::UiRecorder recorder_;
};

class ScreenCrawler : protected Painting, public testing_support::LaunchedPlayer, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    const auto onScreen = [this] {
      engine::Screen::SetSize(LaunchSize().width, LaunchSize().height);
      recorder_.MeasureWithFont();
    };
    // Past the menu's tutorial and the item upgrade's, whose steps hold the hero window open.
    ASSERT_NO_FATAL_FAILURE(ReturnIntoTheMenu(
        [] {
          backend::NetworkPrefs::SetInt("TutorialPassed", 1);
          items::ItemUpgradeTutorial::SetAsShowed();
        },
        onScreen));
    ASSERT_TRUE(game.RunUntilTheMenuOpens(10.0)) << "the menu never opened";
  }

  // The screen the client starts on.
  virtual ScreenSize LaunchSize() const { return GetParam(); }

  void IntoTheRun() {
    ASSERT_TRUE(hands.Click(kPlayButton)) << "the play button is drawn on top";
    ASSERT_TRUE(game.RunUntilScene("Generated")) << "stuck in " << game.ActiveScene();
    ASSERT_TRUE(world.RunUntil([&] { return world.In(0, [] { return HudShown(); }); }, kLevelLimitSeconds))
        << "the level's loading screen stays";
  }

  // The paths of the widgets the painted frame draws.
  std::set<std::string> Drawn() {
    std::set<std::string> paths;
    for (const engine::FrameRecord::Widget& w : world.In(0, [&] { return recorder_.Paint(); })) paths.insert(w.path);
    return paths;
  }

  // What the frame draws now that it did not before, each part by the path of its outermost
  // object that drew nothing before; parts of fewer than a few widgets (a mark, a changed label)
  // are no panel.
  static std::vector<std::string> Opened(const std::set<std::string>& before, const std::set<std::string>& now) {
    std::set<std::string> drewBefore;  // every holder of what was drawn
    for (const std::string& path : before) {
      for (std::size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        drewBefore.insert(path.substr(0, slash));
      }
      drewBefore.insert(path);
    }
    std::map<std::string, int> parts;
    for (const std::string& path : now) {
      if (before.contains(path)) continue;
      std::size_t slash = path.find('/');
      while (slash != std::string::npos && drewBefore.contains(path.substr(0, slash))) slash = path.find('/', slash + 1);
      ++parts[path.substr(0, slash)];
    }
    std::vector<std::string> opened;
    for (const auto& [part, widgets] : parts) {
      if (widgets >= kPanelWidgets) opened.push_back(part);
    }
    return opened;
  }

  // A press that spreads a screen-wide cover over widgets drawn before (the mini-map grown into the
  // full map) opens them as a panel: the cover's holder, by the cover that shows it open.
  std::map<std::string, std::string> Covered(const std::set<std::string>& before) {
    std::map<std::string, std::string> covers;
    for (const engine::FrameRecord::Widget& w : world.In(0, [&] { return recorder_.Paint(); })) {
      const engine::FrameRecord::Box& r = w.rect;
      const bool screenWide = r.x <= 1 && r.y <= 1 && r.x + r.width >= static_cast<float>(GetParam().width) - 1 &&
                              r.y + r.height >= static_cast<float>(GetParam().height) - 1;
      const std::size_t slash = w.path.rfind('/');
      if (screenWide && !before.contains(w.path) && slash != std::string::npos) covers.emplace(w.path.substr(0, slash), w.path);
    }
    return covers;
  }

  bool IsDrawn(const std::string& part) {
    return std::ranges::any_of(Drawn(), [&](const std::string& path) { return path == part || path.starts_with(part + "/"); });
  }

  // The shown buttons a click lands on, by path, once each.
  std::vector<std::string> ButtonsOnTop(const std::string& under = {}) {
    return world.In(0, [&] {
      std::set<std::string> paths;
      for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        engine::Vector2 at;
        const std::string path = engine::ObjectPath(button->transform());
        if (!button->interactable() || (!under.empty() && !path.starts_with(under + "/"))) continue;
        if (testing_support::PlayerHands::OnTop(&button->transform(), at)) paths.insert(path);
      }
      return std::vector<std::string>(paths.begin(), paths.end());
    });
  }

  // Clicks the first shown button at the path a click lands on.
  bool ClickPath(const std::string& path) {
    engine::GameObject* widget = world.In(0, [&]() -> engine::GameObject* {
      for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        engine::Vector2 at;
        if (engine::ObjectPath(button->transform()) == path && testing_support::PlayerHands::OnTop(&button->transform(), at)) {
          return &button->gameObject();
        }
      }
      return nullptr;
    });
    return widget && hands.Click(*widget);
  }

  // Faults of the drawn frame that name a widget of the panel; with an empty panel, all of them.
  std::vector<std::string> LayoutFaultsOf(const std::string& panel) {
    const std::vector<engine::FrameRecord::Widget> drawn = world.In(0, [&] { return recorder_.Paint(); });
    std::vector<std::string> faults;
    for (std::string& fault : LayoutFaults(drawn, GetParam().width, GetParam().height)) {
      if (panel.empty() || fault.starts_with(panel + "/") || fault.find(" and " + panel + "/") != std::string::npos) {
        faults.push_back(std::move(fault));
      }
    }
    // A term the panel shows untranslated: the lookup fell back to the term's own name.
    static const std::regex kTerm("tk[A-Z][A-Za-z0-9_]*");
    for (const engine::FrameRecord::Widget& w : drawn) {
      if (w.kind == "text" && (panel.empty() || w.path.starts_with(panel + "/")) && std::regex_match(w.text, kTerm)) {
        faults.push_back(w.path + " shows the term " + w.text + ", which English lacks");
      }
    }
    return faults;
  }

  // The terms of the panel's shown texts that a language lacks.
  std::vector<std::string> MissingTerms(const std::string& panel) {
    return world.In(0, [&] {
      std::vector<std::string> missing;
      for (engine::LocalizedText* text : engine::FindObjectsOfType<engine::LocalizedText>()) {
        const std::string path = engine::ObjectPath(text->transform());
        if (!path.starts_with(panel + "/") || text->term().empty()) continue;
        for (const std::string& language : engine::Localization::Languages()) {
          const auto& terms = engine::DataAssets::Load<engine::LanguageTerms>("loc/" + language + ".json");
          if (!terms.Find(text->term())) missing.push_back(path + ": " + text->term() + " has no " + language + " text");
        }
      }
      return missing;
    });
  }

  // Leaves a screen of the bottom bar by its map tab; true once it is gone.
  bool LeaveTheScreen(const std::string& screen) {
    ClickPath(kMainScreenTab);
    world.RunFor(kSettleSeconds);
    return !IsDrawn(screen);
  }

  // The run's HUD takes clicks once the loading screen over it is gone: the fire button is on top.
  static bool HudShown() {
    engine::GameObject* fire = engine::GameObject::Find("HUD");
    engine::Vector2 at;
    return fire && testing_support::PlayerHands::OnTop(fire->transform().Find("SafeArea/FireButton/Button"), at);
  }

  // What of the part is still drawn, for a failure's message.
  std::string StillDrawn(const std::string& part) {
    std::string drawn = "\n  buttons on top:";
    for (const std::string& button : ButtonsOnTop(part)) drawn += " " + button.substr(part.size());
    drawn += "\n  a click on its close button lands on: " + world.In(0, [&]() -> std::string {
      for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
        const std::string path = engine::ObjectPath(button->transform());
        if (!path.starts_with(part + "/") || !ClosesItsPanel(button->gameObject().name())) continue;
        engine::Vector2 at;
        testing_support::PlayerHands::OnTop(&button->transform(), at);
        const engine::GameObject* hit = engine::EventSystem::current().Raycast(at);
        return hit ? engine::ObjectPath(hit->transform()) : "nothing";
      }
      return "no close button";
    });
    int shown = 0;
    for (const std::string& path : Drawn()) {
      if (path.starts_with(part + "/") && shown++ < 4) drawn += "\n  " + path;
    }
    return drawn;
  }

  // Closes the panel by its own close button, else by the button that opened it (a toggle), else
  // by the back key; true once what shows it open (the panel itself unless told) is gone.
  bool Close(const std::string& panel, const std::string& opener = {}, const std::string& shownBy = {}) {
    const std::string& shown = shownBy.empty() ? panel : shownBy;
    for (const std::string& button : ButtonsOnTop(panel)) {
      if (!ClosesItsPanel(button.substr(button.rfind('/') + 1))) continue;
      ClickPath(button);
      world.RunFor(kSettleSeconds);
      if (!IsDrawn(shown)) return true;
    }
    if (!opener.empty() && ClickPath(opener)) {
      world.RunFor(kSettleSeconds);
      if (!IsDrawn(shown)) return true;
    }
    hands.Tap(engine::KeyCode::Escape);
    world.RunFor(kSettleSeconds);
    return !IsDrawn(shown);
  }

  // Presses every button of the screen that does not leave it, in path order, and checks and
  // closes what each opens.
  void Crawl(const std::string& screen) {
    const std::string scene = game.ActiveScene();
    const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    for (const std::string& fault : LayoutFaultsOf({})) ADD_FAILURE() << screen << " " << size << " layout: " << fault;
    logs_.TakeErrors();
    std::vector<std::string> reached;
    const std::vector<std::string> buttons = ButtonsOnTop();
    ASSERT_FALSE(buttons.empty()) << "no button on the " << screen;
    for (const std::string& button : buttons) {
      if (Leaves(button)) continue;
      const std::set<std::string> before = Drawn();
      if (!ClickPath(button)) continue;  // an earlier press covered or hid it
      world.RunFor(kSettleSeconds);
      for (const std::string& error : logs_.TakeErrors()) ADD_FAILURE() << button << " logs the error: " << error;
      ASSERT_EQ(game.ActiveScene(), scene) << button << " leaves the " << screen;
      std::map<std::string, std::string> opened;  // each part by what shows it open
      for (const std::string& part : Opened(before, Drawn())) opened.emplace(part, part);
      if (opened.empty()) opened = Covered(before);
      if (opened.empty()) std::cout << "[crawl] " << screen << " " << size << ": " << button << " opens no panel\n";
      for (const auto& [part, shownBy] : opened) {
        const std::string name = part.substr(part.rfind('/') + 1);
        reached.push_back(name + " (" + button + ")");
        std::cout << "[crawl] " << screen << " " << size << ": " << button << " opens " << name << "\n";
        for (const std::string& fault : LayoutFaultsOf(part)) {
          ADD_FAILURE() << name << " by " << button << " at " << size << " layout: " << fault;
        }
        for (const std::string& missing : MissingTerms(part)) ADD_FAILURE() << name << ": " << missing;
        const std::string openedWith = StillDrawn(part);
        const bool closed = (button.starts_with(kScreenTabs) && LeaveTheScreen(part)) || Close(part, button, shownBy);
        for (const std::string& error : logs_.TakeErrors()) ADD_FAILURE() << "closing " << name << " logs the error: " << error;
        ASSERT_TRUE(closed) << name << ", opened by " << button << ", cannot be closed; when opened:" << openedWith
                            << "\nstill drawn:" << StillDrawn(part) << (shownBy == part ? "" : "\n  " + shownBy);
      }
      // What closing opened anew (the back key's quit question over a bare screen) is closed too.
      for (const std::string& left : Opened(before, Drawn())) {
        EXPECT_TRUE(Close(left)) << left << " stays after " << button;
      }
    }
    std::string list;
    for (const std::string& panel : reached) list += (list.empty() ? "" : "; ") + panel;
    RecordProperty(screen + "_panels", list);
    EXPECT_FALSE(reached.empty()) << "no button of the " << screen << " opens a panel";
  }

  testing_support::LogLines logs_;
  testing_support::RunPilot pilot_{world, 0, hands};
};

TEST_P(ScreenCrawler, MainMenu) { Crawl("MainMenu"); }

TEST_P(ScreenCrawler, RunHud) {
  ASSERT_NO_FATAL_FAILURE(IntoTheRun());
  Crawl("run HUD");
}

// The first level is played on a desktop's screen; a phone's hub is the same turned upright, as
// the window turns it on a resize.
class HubCrawler : public ScreenCrawler {
 protected:
  ScreenSize LaunchSize() const override { return {1280, 720}; }
};

// Through the first level's exit portal, as a player first comes to the hub.
TEST_P(HubCrawler, Hub) {
  ASSERT_NO_FATAL_FAILURE(IntoTheRun());
  ASSERT_TRUE(pilot_.PlayToTheExit(kLevelLimitSeconds)) << "still in " << game.ActiveScene();
  ASSERT_TRUE(game.RunUntilScene(kHubScene)) << "stuck in " << game.ActiveScene();
  world.In(0, [&] { engine::Screen::SetSize(GetParam().width, GetParam().height); });
  world.RunFor(3.0);
  // The atlas opens over the hub with what the level showed first; the player closes it.
  if (IsDrawn(kAtlas)) {
    ASSERT_TRUE(Close(kAtlas)) << "the atlas over the hub cannot be closed:" << StillDrawn(kAtlas);
  }
  // The hub opens on the hero choice, checked as it is drawn; the player takes a hero to reach the
  // square's own buttons.
  if (IsDrawn(kHeroChoice)) {
    for (const std::string& fault : LayoutFaultsOf(kHeroChoice)) ADD_FAILURE() << "hero choice layout: " << fault;
    ASSERT_TRUE(ClickPath(kChooseHero)) << "the hero choice's choose button is not on top";
    world.RunFor(kSettleSeconds);
    ASSERT_FALSE(IsDrawn(kHeroChoice)) << "the hero choice stays after choosing";
  }
  Crawl("hub");
}

std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCrawler, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}), SizeName);
INSTANTIATE_TEST_SUITE_P(Screens, HubCrawler, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}), SizeName);

}  // namespace crawl
}  // namespace
