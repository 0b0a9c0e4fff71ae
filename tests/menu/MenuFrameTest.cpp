/*
 * Checks the frame of the main menu: the bottom tab bar, the top bar, the panning backdrop, the
 * camera switch and the left buttons. The tests build what they need in a fresh TestWorld, drive
 * it by button presses, setters or events, run the clock and compare positions, scales, sprites
 * and active flags. Sizes, offsets and times of the bars and the backdrop come from MenuFrameData,
 * so a changed tuning moves the expectation with it. Where a test loops over cases, it either
 * destroys the screen after each one or keeps a single object, whose state then carries over into
 * the next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/camera/Camera.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/items/CharacterWindow.h"
#include "src/items/ItemEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/events/GameEventsSystem.h"
#include "src/ui/TopPanel.h"
#include "src/ui/menu/BottomMenu.h"
#include "src/ui/menu/LeftMenu.h"
#include "src/ui/menu/MainMenuBg.h"
#include "src/ui/menu/MainMenuCameraController.h"
#include "src/ui/menu/MenuFrameData.h"
#include "tests/menu/MenuSounds.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// The path must name an existing object with a RectTransform, as neither lookup is checked before
// it is dereferenced.
RectTransform& Rect(engine::Transform& root, const std::string& path) {
  return *root.Find(path)->gameObject().GetComponent<RectTransform>();
}

struct MenuFrame : ::testing::Test {
  // The menu's screen with the bottom bar in its safe area, as the menu scene builds them.
  engine::Transform& BuildBottomMenu() {
    // Has to come first: the next line asks for the screen by its registered name.
    scenes::RegisterLayouts();
    engine::GameObject* screen = engine::Layouts::Instantiate("MainMenu", nullptr);
    menu = &testing_support::InstantiatePanel<ui::BottomMenu>("BottomMenu", engine::Layouts::Find(screen, "SafeArea"));
    world.Step();
    return menu->transform();
  }
  // Runs the world for the length of a button press after pressing, so the tab has reacted by the
  // time this returns.
  void Click(engine::Transform& bar, const std::string& tab) {
    bar.Find("Bar/" + tab)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Declared after scope because its constructor swaps the audio backend of the client that scope
  // makes current.
  menu_tests::MenuSounds sounds;
  // Null until BuildBottomMenu sets it. Each build replaces it, and it must not be used between
  // the destruction of a screen and the next build.
  ui::BottomMenu* menu = nullptr;
};

TEST_F(MenuFrame, ATabSlidesTheLineToItsScreenInBothWindowShapesAndTheChosenTabClickedAgainDoesNothing) {
  const ui::MenuFrameData::BottomMenuData& data = ui::MenuFrameData::Get().bottomMenu;
  ASSERT_EQ(data.tabs.size(), 5u);
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{1280, 720}, Shape{720, 1280}}) {
    // The window gets its size before the bar is built, so the bar is laid out for this shape from
    // its first frame.
    engine::Screen::SetSize(shape.width, shape.height);
    engine::Transform& bar = BuildBottomMenu();
    engine::Canvas::ForceUpdateCanvases();
    RectTransform& line = Rect(bar, "ScreensLine");
    const std::string name = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    EXPECT_EQ(menu->currentTab(), "map") << name;
    EXPECT_EQ(Rect(bar, "Bar/map").sizeDelta(), data.bigSize) << name;
    EXPECT_EQ(Rect(bar, "Bar/shop").sizeDelta(), data.smallSize) << name;
    EXPECT_TRUE(bar.Find("Bar/map/Text")->gameObject().activeSelf()) << name;
    EXPECT_FALSE(bar.Find("Bar/shop/Text")->gameObject().activeSelf()) << name;
    EXPECT_FLOAT_EQ(line.anchoredPosition().x, 0) << name;

    Click(bar, "map");
    // Gives a slide or resize time to play out, so one started by mistake would show in the checks
    // below.
    world.RunFor(data.animationTime);
    EXPECT_EQ(sounds.Count("BotMenuClick"), 0) << name << ": the chosen tab again is silent";
    EXPECT_EQ(Rect(bar, "Bar/map").sizeDelta(), data.bigSize) << name;
    EXPECT_FLOAT_EQ(line.anchoredPosition().x, 0) << name;

    Click(bar, "shop");
    // The small margin takes the clock past the end of the text animation, so the scales below are
    // final values and not ones on the way.
    world.RunFor(data.textAnimationTime + 0.05);
    EXPECT_EQ(sounds.Count("BotMenuClick"), 1) << name;
    EXPECT_EQ(menu->currentTab(), "shop") << name;
    EXPECT_EQ(Rect(bar, "Bar/shop").sizeDelta(), data.bigSize) << name;
    EXPECT_EQ(Rect(bar, "Bar/map").sizeDelta(), data.smallSize) << name;
    EXPECT_TRUE(bar.Find("Bar/shop/Text")->gameObject().activeSelf()) << name;
    EXPECT_FALSE(bar.Find("Bar/map/Text")->gameObject().activeSelf()) << name;
    EXPECT_NEAR(Rect(bar, "Bar/shop/Text").localScale().x, 1, 1e-4) << name;
    EXPECT_NEAR(Rect(bar, "Bar/shop/Icon").localScale().x, data.iconScaleSize, 1e-4) << name;
    EXPECT_NEAR(Rect(bar, "Bar/map/Icon").localScale().x, 1, 1e-4) << name;
    // The shop's screen fills the safe area.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Rect shop = Rect(bar, "ScreensLine/ShopScreen").worldRect();
    // The bar's parent is the safe area it was built into. The cast is to a reference, so a parent
    // of another type would throw instead of giving null.
    const engine::Rect area = dynamic_cast<RectTransform&>(*bar.parent()).worldRect();
    EXPECT_NEAR(shop.x, area.x, 0.5f) << name;
    EXPECT_NEAR(shop.width, area.width, 0.5f) << name;
    // Destroying from the root takes the whole screen away, not just the bar, so the next shape
    // starts with no leftovers.
    world.client(0).world().DestroyImmediate(bar.root().gameObject());
    // Without this the shop click of the first shape would still be counted, and the second shape
    // would find 1 where it expects silence.
    sounds.backend->Clear();
  }
}

TEST_F(MenuFrame, TheTopBarStandsAsideForTheOpenWindowsTheBattlePassFirst) {
  scenes::RegisterLayouts();
  engine::GameObject* screen = engine::Layouts::Instantiate("MainMenu", nullptr);
  auto& top = testing_support::InstantiatePanel<ui::TopPanel>("TopPanel", engine::Layouts::Find(screen, "SafeArea"));
  world.Step();
  const ui::MenuFrameData::TopPanelOffsets& offsets = ui::MenuFrameData::Get().topPanel;
  // The shipped bar shifts only for the rewards window (a shift for the shop or the battle pass
  // pushed the energy counter off the screen): the cases tell the rewards' shift from the others'.
  ASSERT_NE(offsets.shopOffset, offsets.rewardsOffset);
  // The unshifted position, read before any window state is set. Every expected place is measured
  // from it, so shifts must replace each other and not add up.
  const Vector2 home = top.anchoredPosition();
  struct Case {
    bool battlePass, shop, rewards;
    float shift;
  };
  // The order of precedence is battle pass, shop, rewards: with all three open only the battle
  // pass offset counts, and with shop and rewards the shop's. The last case closes everything and
  // expects the bar back home.
  const Case cases[] = {
      {true, true, true, offsets.battlepassOffset}, {true, true, false, offsets.battlepassOffset},
      {false, true, true, offsets.shopOffset},      {false, false, true, offsets.rewardsOffset},
      {false, false, false, 0},
  };
  auto& rect = *top.gameObject().GetComponent<RectTransform>();
  for (const Case& c : cases) {
    top.SetShopState(c.shop);
    top.SetRewardsState(c.rewards);
    top.SetBattleState(c.battlePass);
    world.RunFor(0.1);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(home.x + c.shift, home.y))
        << c.battlePass << c.shop << c.rewards << ": kept over the frames that follow";
  }
  // No frame runs between these calls and their checks: Hide and Show must set alpha at once.
  top.Hide();
  EXPECT_EQ(top.canvasGroup()->alpha(), 0);
  top.Show();
  EXPECT_EQ(top.canvasGroup()->alpha(), 1);
}

TEST_F(MenuFrame, TheBackdropPansFromStartToEndAndStartsOver) {
  scenes::RegisterLayouts();
  engine::GameObject* screen = engine::Layouts::Instantiate("MainMenu", nullptr);
  const ui::MenuFrameData::BackgroundData& data = ui::MenuFrameData::Get().background;
  // The pan must go towards larger x, because the loop below recognises the restart by x getting
  // smaller.
  ASSERT_LT(data.startCoords.x, data.endCoords.x);
  ASSERT_GT(data.speed, 0);
  RectTransform& part = Rect(screen->transform(), "MenuBg/AnimatedPart");
  world.Step();
  float last = part.anchoredPosition().x;
  bool wrapped = false;
  // long enough for one whole pan and more
  const double panSeconds = (data.endCoords.x - data.startCoords.x) / data.speed * engine::Time::fixedDeltaTime();
  // The speed is a distance per fixed step, so distance / speed gives steps and fixedDeltaTime
  // turns them into seconds. For example, 300 units at 0.5 a step are 600 steps, or 12 s with
  // steps of 0.02 s; the loop would then run 18 s and see one restart.
  for (double t = 0; t < panSeconds * 1.5; t += world.frameDelta()) {
    world.Step();
    const Vector2 at = part.anchoredPosition();
    EXPECT_FLOAT_EQ(at.y, data.startCoords.y);
    EXPECT_GE(at.x, data.startCoords.x - 1e-3f);
    // The part may pass the end by up to one step before it jumps back.
    EXPECT_LE(at.x, data.endCoords.x + data.speed);
    if (at.x < last) wrapped = true;
    last = at.x;
  }
  EXPECT_TRUE(wrapped) << "the part jumps back to the start";
}

TEST_F(MenuFrame, OnlyARunningChestEventReplacesTheBackdrop) {
  // Dates are counted from today on the game's own clock, so the events stay running or upcoming
  // whatever day the test runs.
  const auto day = [](int fromToday) { return core::TimeManager::GetLocalTime().Date().AddDays(fromToday).ToString("dd.MM.yyyy"); };
  const auto chest = [&](const char* folder, int start, int end) {
    return engine::Json{{"eventType", "unique_chest"}, {"eventName", "tkChestEvent"}, {"eventNumber", 3},
                        {"statDate", day(start)}, {"endDate", day(end)}, {"eventDiscription", ""},
                        {"shopSlotDescription", ""}, {"descriptionXPos", 0}, {"folderName", folder}};
  };
  struct Case {
    std::vector<engine::Json> events;
    std::string bg;
    std::string animated;
  };
  // An event starting in three days leaves the default sprites. In the last case two events span
  // today, from -1 to 2 and from -2 to 4; the one listed first supplies the folder for both
  // sprites.
  const Case cases[] = {
      {{}, "MenuBackground", "MenuClouds"},
      {{chest("Later", 3, 6)}, "MenuBackground", "MenuClouds"},
      {{chest("Later", 3, 6), chest("Running", -1, 2), chest("Other", -2, 4)}, "Chests/GameEventChest/Running/mainMenuBg",
       "Chests/GameEventChest/Running/animatedBg"},
  };
  scenes::RegisterLayouts();
  auto& system = engine::GameObject::Create("Controllers").AddComponent<events::GameEventsSystem>();
  for (const Case& c : cases) {
    // The config is parsed before the screen is built, so the backdrop finds the events when it
    // first looks. The same system is given a new list for each case.
    system.ParseConfig(engine::Json(c.events).dump());
    engine::GameObject* screen = engine::Layouts::Instantiate("MainMenu", nullptr);
    world.Step();
    EXPECT_EQ(screen->transform().Find("MenuBg/Background")->gameObject().GetComponent<engine::Image>()->sprite(), c.bg);
    EXPECT_EQ(screen->transform().Find("MenuBg/AnimatedPart")->gameObject().GetComponent<engine::Image>()->sprite(), c.animated);
    world.client(0).world().DestroyImmediate(*screen);
  }
}

TEST_F(MenuFrame, TheCameraSwitchShowsOneCameraAndNothingWhileInactive) {
  engine::GameObject* cameras[4];
  for (auto*& camera : cameras) camera = &engine::GameObject::Create("Camera");
  auto& controller = engine::GameObject::Create("Cameras").AddComponent<ui::MainMenuCameraController>();
  // The order of the arguments fixes the indices used in the cases: 0 start, 1 menu, 2 game mode
  // pick, 3 hero pick.
  controller.SetCameras(cameras[0], cameras[1], cameras[2], cameras[3]);
  struct Case {
    void (ui::MainMenuCameraController::*call)();
    bool active;
    int shown;  // the camera left active; -1 when all four keep their state
  };
  // The order of the cases matters, as the cameras keep their state between them. The inactive
  // call asks for camera 1 while camera 3 is showing, so a switch that ignored the flag would be
  // noticed.
  const Case cases[] = {{&ui::MainMenuCameraController::TurnOnStartCamera, true, 0},
                        {&ui::MainMenuCameraController::TurnOnHeroPickCamera, true, 3},
                        {&ui::MainMenuCameraController::TurnOnMenuCamera, false, -1},
                        {&ui::MainMenuCameraController::TurnOnGameModePick, true, 2},
                        {&ui::MainMenuCameraController::TurnOnMenuCamera, true, 1}};
  for (const Case& c : cases) {
    bool before[4];
    // Taken before the call, for the case that expects no change.
    for (int i = 0; i < 4; ++i) before[i] = cameras[i]->activeSelf();
    controller.set_active(c.active);
    (controller.*c.call)();
    // With shown at 2, for example, only camera 2 may be active; with -1 each camera is compared
    // with its state before the call.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cameras[i]->activeSelf(), c.shown < 0 ? before[i] : i == c.shown) << "camera " << i;
  }
}

TEST_F(MenuFrame, TheLeftBarsButtonsOpenTheirWindowAndStayPressedInUntilItCloses) {
  auto& bar = testing_support::InstantiatePanel<ui::LeftMenu>("LeftMenu");
  auto& heroWindow = testing_support::InstantiatePanel<items::CharacterWindow>("CharacterWindow");
  // Counts the open requests of the two buttons. It is declared before subs and so outlives the
  // subscriptions that point to it.
  struct Windows {
    void OnHero() { ++hero; }
    void OnShop() { ++shop; }
    int hero = 0;
    int shop = 0;
  } windows;
  core::Subscriptions subs;
  subs.Add<items::CharacterButtonClickEvent>(&windows, &Windows::OnHero);
  subs.Add<shop::ShopButtonClickEvent>(&windows, &Windows::OnShop);
  auto& events = core::GlobalEventManager::Get();
  // The opened field points to a live counter, so it is read after the press and not when the
  // table is built.
  struct Case {
    const char* button;
    std::function<void()> close;
    const int* opened;
    const items::CharacterWindow* window;  // the window itself, where the case builds it
  };
  // The hero window is real and is closed by its own button. No shop is built here: its close
  // event is published directly, and the null window skips the isShown checks.
  const Case cases[] = {
      {"characterButton",
       [&] { heroWindow.transform().Find("Frame/closeButton")->gameObject().GetComponent<engine::Button>()->Press(); },
       &windows.hero, &heroWindow},
      {"shopButton", [&] { events.GetEvent<shop::ShopPanelCloseEvent>().Publish(); }, &windows.shop, nullptr},
  };
  for (const Case& c : cases) {
    engine::Transform& button = *bar.transform().Find(c.button);
    button.gameObject().GetComponent<engine::Button>()->Press();
    // Long enough for the button to finish shrinking to 0.7 of its size, where it must stay until
    // the window closes.
    world.RunFor(0.3);
    EXPECT_EQ(*c.opened, 1) << c.button;
    EXPECT_NEAR(button.localScale().x, 0.7f, 1e-3) << c.button << ": pressed in while its window is open";
    if (c.window) EXPECT_TRUE(c.window->isShown()) << c.button;
    c.close();
    // A window's own close button answers once its press has played.
    world.RunFor(testing_support::kButtonPress + 0.2);
    EXPECT_NEAR(button.localScale().x, 1, 1e-3) << c.button;
    if (c.window) EXPECT_FALSE(c.window->isShown()) << c.button;
  }
}

}  // namespace
