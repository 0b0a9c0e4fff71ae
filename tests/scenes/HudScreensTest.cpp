/*
 * Checks the fire button against laid-out rectangles and synthetic input: where it lands in the
 * safe area, what holds and releases it, and how its image follows a finger. The fixture gives
 * each test its own one-client world with that client's context in force. Each test builds the
 * button under a HUD panel's safe area, then drives it through the event system or by calling it
 * directly. The pressed state is read from the button class and not from an instance, so a press
 * has to end before the next case starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/World.h"
#include "src/hud/FireButton.h"
#include "src/hud/HUDManager.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::EventSystem;
using engine::Rect;
using engine::Vector2;

// Layout is brought up to date first; a rectangle read straight after building or resizing could
// still be the old one.
Rect Drawn(const engine::GameObject& go) {
  engine::Canvas::ForceUpdateCanvases();
  return dynamic_cast<const engine::RectTransform&>(go.transform()).worldRect();
}
Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

template <class W>
W& At(engine::GameObject& root, const std::string& path) {
  return *root.transform().Find(path)->gameObject().GetComponent<W>();
}

class HudScreens : public ::testing::Test {
 protected:
  hud::FireButton& BuildFireButton() {
    auto& hud = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    return testing_support::InstantiatePanel<hud::FireButton>("FireButton", hud.transform().Find("SafeArea"));
  }

  testing_support::TestWorld world{1};
  // Declared after the world because it needs the world's client; members are destroyed in
  // reverse, so the context is left before the world goes.
  engine::ContextScope scope{world.client(0)};
};

// The button sits in the bottom-right corner of the safe area on a landscape and a phone screen.
TEST_F(HudScreens, TheFireButtonSitsInTheSafeAreasBottomRightCorner) {
  struct Case {
    const char* name;
    int width, height;
    Rect safeArea;
  };
  // On the phone the safe area spans y 60 to 1200, so the button must start right of x 360 and
  // between y 60 and 380 (60 + 1280 / 4).
  for (const Case& c : {Case{"landscape", 1280, 720, {0, 0, 1280, 720}},
                        Case{"phone with a notch and a home bar", 720, 1280, {0, 60, 720, 1140}}}) {
    engine::Screen::SetSize(c.width, c.height);
    engine::Screen::SetSafeArea(c.safeArea);
    hud::FireButton& button = BuildFireButton();
    world.Step();
    const Rect r = Drawn(button.gameObject());
    EXPECT_GT(r.width, 120) << c.name << ": a thumb-sized target";
    EXPECT_LE(r.xMax(), c.safeArea.xMax()) << c.name;
    EXPECT_GT(r.x, c.width / 2) << c.name;
    EXPECT_GE(r.y, c.safeArea.y) << c.name;
    EXPECT_LT(r.y, c.safeArea.y + c.height / 4) << c.name;
  }
}

TEST_F(HudScreens, TheFireButtonIsHeldWhileAPointerPressesItsDrawnRectangle) {
  hud::FireButton& button = BuildFireButton();
  const Rect r = Drawn(button.gameObject());
  struct Case {
    const char* name;
    Vector2 at;
    bool held;
  };
  // The corner and left-hand points lie 4 units inside and 4 units outside the edge, which pins
  // the hit area to the drawn rectangle.
  for (const Case& c : {Case{"the middle, over the skill icon", Centre(r), true},
                        Case{"a corner of the button", {r.x + 4, r.y + 4}, true},
                        Case{"just left of it", {r.x - 4, r.y + r.height / 2}, false}}) {
    EventSystem::current().PointerDown(c.at);
    EXPECT_EQ(hud::FireButton::isPressed(), c.held) << c.name;
    EventSystem::current().PointerUp(c.at);
    EXPECT_FALSE(hud::FireButton::isPressed()) << c.name;
  }
  // a finger sliding off lets go
  EventSystem::current().PointerDown(Centre(r));
  // No PointerUp comes before this move, so leaving the rectangle is the only thing that can end
  // the press.
  EventSystem::current().PointerMove({r.x - 40, r.y + r.height / 2});
  EXPECT_FALSE(hud::FireButton::isPressed());
}

TEST_F(HudScreens, PadNavigationReachesTheFireButtonAndItsUseIsATap) {
  hud::FireButton& button = BuildFireButton();
  std::vector<bool> states;
  hud::FireButton::onFireButtonChangeState().Subscribe([&states](bool pressed) { states.push_back(pressed); });
  EventSystem::current().Navigate({1, 0});
  ASSERT_EQ(EventSystem::current().currentSelectedGameObject(), &button.gameObject());
  // One Submit has to report both the press and the release, in that order, as a pad's use has no
  // separate lifting of a finger.
  EventSystem::current().Submit();
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

// Fully flexible: the image jumps to the finger and then creeps after a dragging finger 15 units a
// frame, landing once within 50; the other layouts never move it, and hold and release alike.
TEST_F(HudScreens, OnlyTheFullyFlexibleLayoutMovesTheFireButtonsImage) {
  for (const int layout : {0, 1, 2}) {
    engine::DeviceSettings::SetInt("ControlType", layout);
    hud::FireButton& button = BuildFireButton();
    world.Step();
    // Read before the press, since every later check of the image measures against this resting
    // place.
    const Vector2 rest = button.imagePosition();
    const Vector2 centre = Centre(Drawn(button.gameObject()));
    engine::PointerEventData finger;
    finger.position = centre;
    button.Press(&finger);
    const Vector2 pressedAt = button.imagePosition();
    // The drag goes straight to the button and not through the event system, so moving 200 units
    // off it does not end the hold.
    finger.position = centre + Vector2(200, 0);
    button.OnDrag(finger);
    std::vector<float> steps;
    // Ten frames of 15 cover 150 of the 200 units; the eleventh, steps[10], covers the last 50 at
    // once, and the twelfth has nothing left to move.
    for (int frame = 0; frame < 12; ++frame) {
      const float before = button.imagePosition().x;
      world.Step();
      steps.push_back(button.imagePosition().x - before);
    }
    EXPECT_TRUE(hud::FireButton::isPressed()) << layout;
    if (layout == 0) {
      EXPECT_NE(pressedAt, rest) << "the image jumps to the finger";
      const std::vector<float> creeping(steps.begin(), steps.begin() + 10);
      for (const float step : creeping) EXPECT_NEAR(step, 15, 0.01f);
      EXPECT_NEAR(steps[10], 50, 0.01f) << "within 50 it lands";
      EXPECT_EQ(button.imagePosition(), button.endPosition());
    } else {
      EXPECT_EQ(pressedAt, rest) << layout;
      EXPECT_EQ(button.imagePosition(), rest) << layout;
    }
    button.Release();
    world.RunFor(0.2);
    EXPECT_EQ(button.imagePosition(), rest) << layout << ": a released image rests again";
    // The button's grandparent is the HUD panel, so the whole HUD goes and the next layout starts
    // with a fresh one.
    engine::Destroy(button.transform().parent()->parent()->gameObject());
    world.Step();
  }
}

}  // namespace
