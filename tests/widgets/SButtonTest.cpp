/*
 * Checks when a button reports a click or a release in its modes: animated, manual, hold and
 * scroll list, by mouse and by touch. Clicks enter in two ways, through the toolkit button's
 * Press() or through OnPointerDown. After a pointer down the release is found by the button itself
 * while the world steps, from the shared input state, so tests change that state first and then
 * step. The last test builds the button from layout data instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutNode.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "src/scenes/Panels.h"
#include "src/ui/widgets/SButton.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::InputState;
using engine::KeyCode;
using engine::Vector2;
using ui::SButton;
using ui::ScrollingButtonType;

// A button on a stepped client, counting what it reports.
struct SButtonFixture : ::testing::Test {
  SButtonFixture() {
    engine::GameObject& go = engine::GameObject::Create<engine::RectTransform>("Button");
    toolkit = &go.AddComponent<engine::Button>();
    button = &go.AddComponent<SButton>();
    button->OnButtonClicked().Subscribe([this] { ++clicks; });
    button->OnButtonUp().Subscribe([this] { ++ups; });
    // Adds the click count as it stands when the scene binding runs. After one click the sum is 1
    // if the code's subscriber ran first and 0 if the binding did.
    button->onClick().AddListener([this] { sceneClicksAfterCode += clicks; });
  }
  // Sets the input state as well as sending the event: the event starts the press, and the held
  // key keeps the following steps from taking it as released.
  void PressAt(Vector2 point) {
    InputState::Get().SetMousePosition(point);
    InputState::Get().PressKey(KeyCode::Mouse0);
    world.Step();
    engine::PointerEventData data;
    data.position = point;
    button->OnPointerDown(data);
  }
  // Sends no pointer event. The step is what lets the button notice that the key is up, so results
  // can be checked on return.
  void ReleaseAt(Vector2 point) {
    InputState::Get().SetMousePosition(point);
    InputState::Get().ReleaseKey(KeyCode::Mouse0);
    world.Step();
  }
  float scale() const { return button->transform().localScale().x; }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::Button* toolkit = nullptr;
  SButton* button = nullptr;
  int clicks = 0;
  int ups = 0;
  int sceneClicksAfterCode = 0;
};

TEST_F(SButtonFixture, AnimatedClickFiresOnceWhenThePressAnimationEnds) {
  toolkit->Press();
  // The button is pressed in to 0.7 at 0.1 s and back at full size by 0.25 s, and the click comes
  // between the two.
  world.RunFor(0.1);
  EXPECT_NEAR(scale(), 0.7f, 0.02f);
  toolkit->Press();  // during the animation: lost
  EXPECT_EQ(clicks, 0);
  world.RunFor(0.15);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sceneClicksAfterCode, 1);  // the scene binding ran after the code's
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  // Long enough for a queued second click to show up, so the count staying at 1 proves the press
  // during the animation was dropped.
  world.RunFor(0.5);
  EXPECT_EQ(clicks, 1);

  toolkit->Press();  // once fired, the next click counts
  world.RunFor(0.25);
  EXPECT_EQ(clicks, 2);
}

TEST_F(SButtonFixture, VariantsFireWhenTheirAnimationAllows) {
  struct Case {
    const char* name;
    bool animated;
    bool manual;
    double firedBy;  // seconds after the click
    float restScale;
  };
  // A firedBy of 0 means the click is reported inside Press() itself. The other row must not have
  // fired by then, but must have 0.12 s later.
  const Case cases[] = {
      {"without animation at once", false, false, 0.0, 1.0f},
      {"manual control stays pressed in", true, true, 0.12, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->SetPlayAnimation(c.animated);
    button->SetManualControl(c.manual);
    clicks = 0;
    toolkit->Press();
    if (c.firedBy > 0) {
      EXPECT_EQ(clicks, 0);
      world.RunFor(c.firedBy);
    }
    EXPECT_EQ(clicks, 1);
    world.RunFor(0.5);
    EXPECT_NEAR(scale(), c.restScale, 0.001f);
  }
  // Works on the state the last row left behind, pressed in at 0.7, so the manual row has to stay
  // last.
  button->UnPressButton();
  world.RunFor(0.15);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
}

TEST_F(SButtonFixture, HoldButtonFiresAtThePressAndReportsTheRelease) {
  button->SetHoldDown(true);
  button->SetPlayAnimation(false);
  PressAt({100, 100});
  EXPECT_EQ(clicks, 1);
  engine::PointerEventData again;
  button->OnPointerDown(again);  // still the same press
  EXPECT_EQ(clicks, 1);
  world.RunFor(0.5);
  EXPECT_EQ(ups, 0);
  EXPECT_TRUE(button->IsPressed());

  button->SetInteractable(false);
  ReleaseAt({100, 100});
  world.Step();
  EXPECT_EQ(ups, 0);  // releases wait while the button is not interactable
  EXPECT_TRUE(button->IsPressed());

  // The key went up before the previous two steps, yet the release is not lost: the first step
  // after the button is interactable again reports it, once.
  button->SetInteractable(true);
  world.Step();
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(SButtonFixture, HoldButtonReleasedByItsFirstTouch) {
  button->SetHoldDown(true);
  engine::PointerEventData data;
  button->OnPointerDown(data);
  // Touches have to be in place before the step that reads them. A resting touch keeps the press
  // alive, and the same touch marked as ended releases it. No mouse key is involved.
  InputState::Get().SetTouches({engine::Touch{1, Vector2(5, 5), Vector2(0, 0), engine::TouchPhase::Stationary}});
  world.Step();
  EXPECT_EQ(ups, 0);
  InputState::Get().SetTouches({engine::Touch{1, Vector2(5, 5), Vector2(0, 0), engine::TouchPhase::Ended}});
  world.Step();
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(button->IsPressed());
}

TEST_F(SButtonFixture, ScrollListReleaseClicksOnlyWithoutTravelAlongTheAxis) {
  struct Case {
    const char* name;
    ScrollingButtonType axis;
    Vector2 drag;
    int clicks;
  };
  // Travel counts along the list's own axis, in either direction, and up to 10 is still a click. A
  // drag of {0, 80} has no horizontal travel and clicks; {40, 10} travels 10 vertically and clicks
  // too; {0, -11} is one too far.
  const Case cases[] = {
      {"horizontal 11 scrolls", ScrollingButtonType::horizontal, {11, 0}, 0},
      {"horizontal 10 clicks", ScrollingButtonType::horizontal, {-10, 0}, 1},
      {"across the axis is ignored", ScrollingButtonType::horizontal, {0, 80}, 1},
      {"vertical 11 scrolls", ScrollingButtonType::vertical, {0, -11}, 0},
      {"vertical 10 clicks", ScrollingButtonType::vertical, {40, 10}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->SetScrollList(c.axis);
    button->SetPlayAnimation(false);
    clicks = 0;
    const Vector2 start(300, 200);
    PressAt(start);
    // Moves while the key is still held, so the step must neither click nor end the press,
    // whatever the distance.
    InputState::Get().SetMousePosition(start + c.drag);
    world.Step();
    EXPECT_EQ(clicks, 0);  // no click while held
    ReleaseAt(start + c.drag);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(button->IsPressed());
  }
  clicks = 0;
  toolkit->Press();  // the toolkit's own click is not a scroll list's click
  EXPECT_EQ(clicks, 0);

  button->SetScrollList(ScrollingButtonType::horizontal);
  engine::PointerEventData data;
  data.position = Vector2(300, 200);
  button->OnPointerDown(data);
  // The press was at x 300 and the touch ends at 311, so the travel is 11, just over the limit.
  InputState::Get().SetTouches({engine::Touch{1, Vector2(311, 200), Vector2(11, 0), engine::TouchPhase::Ended}});
  world.Step();
  EXPECT_EQ(clicks, 0);  // a touch drag scrolls too
  EXPECT_FALSE(button->IsPressed());
}

TEST(SButtonLayoutTest, ALayoutNodeMakesTheButtonAndReportsAMissingOne) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Comes before any node is built, as the nodes below name their component by text.
  scenes::RegisterLayouts();
  struct Case {
    const char* json;
    std::size_t failures;
  };
  // Without the button entry one failure is reported, but the object is still built, and its
  // SButton has a toolkit button all the same.
  const Case cases[] = {
      {R"({"name": "Ok", "component": "SButton", "size": [200, 80], "button": true})", 0},
      {R"({"name": "Ok", "component": "SButton", "size": [200, 80]})", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const auto node = engine::DataReader(engine::Json::parse(c.json), "ui/Test.json").As<engine::LayoutNode>();
    std::vector<std::string> failures;
    // The first function fills the root from the node and the second makes the root itself. Both
    // failures and node are captured by reference, so they are declared before the template and
    // outlive it.
    const engine::Template t(
        "Test", [&](engine::GameObject& root) { engine::Layouts::Build(node, root, "ui/Test.json", failures); },
        [](std::string name, engine::Transform* parent) -> engine::GameObject& {
          return engine::GameObject::Create<engine::RectTransform>(name, parent);
        });
    engine::GameObject& go = t.Instantiate(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), nullptr);
    EXPECT_EQ(failures.size(), c.failures);
    auto* button = go.GetComponent<SButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->GetButton(), nullptr);
  }
}

}  // namespace
