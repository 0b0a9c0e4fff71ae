/*
 * Drives the layout components through real frames on a simulated screen and reads back the
 * anchors, drawn rectangles, group flags and click state they leave. The screen's size and safe
 * area are state shared through Screen's static calls, so a test that depends on them sets them
 * before it makes its objects. Changes that a component picks up while running are followed by a
 * world step, while event and pointer handlers are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/OpenEndPanelEvent.h"
#include "src/scenes/Panels.h"
#include "src/ui/OnResetSafeZoneEvent.h"
#include "src/ui/layout/PinToSafeArea.h"
#include "src/ui/layout/UIClickChecker.h"
#include "src/ui/layout/UIHider.h"
#include "src/ui/layout/UIRectFitter.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;

struct LayoutComponents : ::testing::Test {
  // Returns the transform of a new object whose component has already been added, so a caller sees
  // the anchors as fitted at creation, before a frame has run.
  RectTransform& Pinned() {
    engine::GameObject& go = engine::GameObject::Create<RectTransform>("SafeArea");
    go.AddComponent<ui::PinToSafeArea>();
    return *go.GetComponent<RectTransform>();
  }

  testing_support::TestWorld world{1};
  // Declared after the world because members are built in order: the scope needs a client to
  // enter, and on teardown it is left before the world goes.
  engine::ContextScope scope{world.client(0)};
};

TEST_F(LayoutComponents, PinningFollowsTheSafeAreaAndTheOrientation) {
  struct Case {
    const char* name;
    Vector2 firstScreen;
    Rect firstArea;
    Vector2 screen;  // after one frame
    Rect area;
    // Expected anchors are the safe area's corners divided by the screen's size. For the notch
    // case, y runs from 64 / 1280 = 0.05 to (64 + 1152) / 1280 = 0.95.
    Vector2 anchorMin, anchorMax;
  };
  const Case cases[] = {
      {"full screen", {1280, 720}, {0, 0, 1280, 720}, {1280, 720}, {0, 0, 1280, 720}, {0, 0}, {1, 1}},
      {"notch and home bar", {720, 1280}, {0, 0, 720, 1280}, {720, 1280}, {0, 64, 720, 1152},
       {0, 0.05f}, {1, 0.95f}},
      // The numbers repeat; only the screen turned.
      {"portrait turned landscape", {720, 1280}, {0, 0, 640, 640}, {1280, 720}, {0, 0, 640, 640},
       {0, 0}, {0.5f, 640.0f / 720}},
  };
  for (const Case& c : cases) {
    Screen::SetSize(static_cast<int>(c.firstScreen.x), static_cast<int>(c.firstScreen.y));
    Screen::SetSafeArea(c.firstArea);
    RectTransform& rt = Pinned();
    // Checked before a step, so the fit must come from creation itself. In the turned case this is
    // 640 / 720, and after the turn it becomes 640 / 1280 = 0.5, although the area's own numbers
    // stay the same.
    EXPECT_FLOAT_EQ(rt.anchorMax().x, c.firstArea.xMax() / c.firstScreen.x) << c.name << ": fits when made";
    Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Screen::SetSafeArea(c.area);
    // The component notices the new size or area in a frame, so the anchors are compared after one
    // step.
    world.Step();
    EXPECT_FLOAT_EQ(rt.anchorMin().x, c.anchorMin.x) << c.name;
    EXPECT_FLOAT_EQ(rt.anchorMin().y, c.anchorMin.y) << c.name;
    EXPECT_FLOAT_EQ(rt.anchorMax().x, c.anchorMax.x) << c.name;
    EXPECT_FLOAT_EQ(rt.anchorMax().y, c.anchorMax.y) << c.name;
  }
}

TEST_F(LayoutComponents, AResetOfTheSafeZoneRefitsTwoFramesLater) {
  Screen::SetSize(1280, 720);
  Screen::SetSafeArea({0, 0, 1280, 720});
  RectTransform& rt = Pinned();
  world.Step();
  rt.set_anchorMax({0.5f, 0.5f});  // moved by hand; the screen did not change
  // Screen and area are unchanged here, so nothing but this event can bring the anchors back from
  // 0.5 to 1.
  core::GlobalEventManager::Get().GetEvent<ui::OnResetSafeZoneEvent>().Publish();
  world.Step();
  EXPECT_FLOAT_EQ(rt.anchorMax().x, 0.5f) << "not yet";
  world.Step();
  EXPECT_FLOAT_EQ(rt.anchorMax().x, 1);
  EXPECT_FLOAT_EQ(rt.anchorMax().y, 1);
}

// The main menu's backdrop, as the scene builds it, on pictures and screens of several shapes.
TEST_F(LayoutComponents, TheBackdropCoversTheScreen) {
  using Mode = engine::AspectRatioFitter::AspectMode;
  // The side that controls the other is the one that leaves no gap. A picture of ratio 2 on
  // 1920x1080 takes the height and becomes 2160 wide; a square one on 1280x720 takes the width and
  // becomes 1280 high. When the ratios are equal, as on 2048x1024, the width controls.
  struct Case {
    Vector2 picture;
    int width, height;
    float aspectRatio;
    Mode mode;
  };
  const Case cases[] = {
      {{1024, 512}, 1920, 1080, 2, Mode::HeightControlsWidth},
      {{1024, 512}, 2048, 1024, 2, Mode::WidthControlsHeight},
      {{2048, 1024}, 720, 1280, 2, Mode::HeightControlsWidth},
      {{1000, 1000}, 1280, 720, 1, Mode::WidthControlsHeight},
  };
  scenes::RegisterLayouts();
  for (const Case& c : cases) {
    // Registered before the menu is made, so the backdrop is built with this case's picture size.
    engine::Image::RegisterSpriteSize("MenuBackground", c.picture);
    Screen::SetSize(c.width, c.height);
    engine::GameObject* menu = engine::Layouts::Instantiate("MainMenu", nullptr);
    ASSERT_NE(menu, nullptr);
    engine::GameObject& back = menu->transform().Find("MenuBg/Background")->gameObject();
    auto& fitter = *back.GetComponent<ui::UIRectFitter>();
    fitter.set_aspectRatio(c.aspectRatio);
    // With no offset the backdrop stays centred, so the cover checks below measure the fitting
    // alone.
    fitter.set_offset(0);
    world.Step();
    // Canvas layout is brought up to date before the world rectangle is read; the step alone is
    // not relied on for that.
    engine::Canvas::ForceUpdateCanvases();
    const auto& rt = *back.GetComponent<RectTransform>();
    const Rect drawn = rt.worldRect();
    const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ(back.GetComponent<engine::AspectRatioFitter>()->aspectMode(), c.mode) << name;
    EXPECT_NEAR(drawn.width / drawn.height, c.aspectRatio, 0.01f) << name;
    // Half a pixel of slack on each edge absorbs float rounding; the edges may lie beyond the
    // screen but not inside it.
    EXPECT_LE(drawn.x, 0.5f) << name;
    EXPECT_LE(drawn.y, 0.5f) << name;
    EXPECT_GE(drawn.xMax(), c.width - 0.5f) << name;
    EXPECT_GE(drawn.yMax(), c.height - 0.5f) << name;
    EXPECT_NEAR(drawn.x + drawn.width / 2, c.width / 2.0f, 0.5f) << name << ": centred";
    // Removed at once, so the next case starts without this menu and its backdrop.
    world.client(0).world().DestroyImmediate(*menu);
  }
}

TEST_F(LayoutComponents, TheOffsetShiftsTheBackdropUp) {
  scenes::RegisterLayouts();
  engine::GameObject* menu = engine::Layouts::Instantiate("MainMenu", nullptr);
  ASSERT_NE(menu, nullptr);
  engine::GameObject& back = menu->transform().Find("MenuBg/Background")->gameObject();
  back.GetComponent<ui::UIRectFitter>()->set_offset(30);
  // The offset is applied during a frame, so the position is read after a step.
  world.Step();
  EXPECT_FLOAT_EQ(back.GetComponent<RectTransform>()->anchoredPosition().y, 30);
}

TEST_F(LayoutComponents, TheEndPanelHidesTheElementForGood) {
  engine::GameObject& go = engine::GameObject::Create<RectTransform>("Element");
  auto& group = go.AddComponent<engine::CanvasGroup>();
  go.AddComponent<ui::UIHider>();
  EXPECT_FLOAT_EQ(group.alpha(), 1) << "shown until the panel opens";
  core::GlobalEventManager::Get().GetEvent<hud::OpenEndPanelEvent>().Publish();
  // No step lies between the event and these checks: the group must be hidden and closed to input
  // by the time Publish returns.
  EXPECT_FLOAT_EQ(group.alpha(), 0);
  EXPECT_FALSE(group.interactable());
  EXPECT_FALSE(group.blocksRaycasts());
}

TEST_F(LayoutComponents, TheClickStateFollowsThePointer) {
  using Step = void (ui::UIClickChecker::*)(engine::PointerEventData&);
  using C = ui::UIClickChecker;
  struct Case {
    const char* name;
    // Handlers are held as member pointers and called directly in this order, so no event system
    // or hit testing takes part.
    std::vector<Step> steps;
    bool isClick;
  };
  const Case cases[] = {
      {"pressed", {&C::OnPointerDown}, true},
      {"released", {&C::OnPointerDown, &C::OnPointerUp}, false},
      {"dragging", {&C::OnPointerDown, &C::OnBeginDrag, &C::OnDrag}, true},
      {"dragged off", {&C::OnPointerDown, &C::OnBeginDrag, &C::OnDrag, &C::OnPointerExit}, false},
      {"dragged off and released outside",
       {&C::OnPointerDown, &C::OnBeginDrag, &C::OnDrag, &C::OnPointerExit, &C::OnPointerUp, &C::OnEndDrag}, false},
      {"drag ended", {&C::OnBeginDrag, &C::OnDrag, &C::OnEndDrag}, false},
  };
  for (const Case& c : cases) {
    // Each case gets its own checker, so no pressed or dragged state carries over. A new one
    // reports no click.
    auto& checker = engine::GameObject::Create<RectTransform>("Stick").AddComponent<ui::UIClickChecker>();
    EXPECT_FALSE(checker.IsClick());
    engine::PointerEventData data;
    for (Step step : c.steps) (checker.*step)(data);
    // A drag alone keeps the click alive; a release, the pointer's exit or the drag's end clears
    // it.
    EXPECT_EQ(checker.IsClick(), c.isClick) << c.name;
  }
}

}  // namespace
