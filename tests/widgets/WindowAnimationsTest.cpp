/*
 * Plays the UI animation components in a test world and checks scale, alpha, input flags and
 * callbacks at chosen moments. AnimationFixture supplies the world and a way to make elements, and
 * WindowFixture adds a window that is bound and starts hidden. The tests start an animation,
 * advance time with world.RunFor and read the result from the transform or CanvasGroup, so the
 * waits are tied to the animations' durations. Checks made before a RunFor cover what a call must
 * do at once. The last test plays nothing and looks up sound names in the audio catalogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/settings/UiSounds.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"
#include "src/ui/widgets/CounterUI.h"
#include "src/ui/widgets/PopupAnimation.h"
#include "src/ui/widgets/SlotAppearAnimation.h"
#include "src/ui/widgets/TutorialTipAnimation.h"
#include "src/ui/widgets/WindowUIAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::RectTransform;

struct AnimationFixture : ::testing::Test {
  GameObject& Element(const std::string& name, engine::Transform* parent = nullptr) {
    GameObject& go = GameObject::Create<RectTransform>(name);
    if (parent) go.transform().SetParent(parent);
    return go;
  }
  // Reads x alone as the scale. The tests pass one number for the whole vector, so a stretch along
  // y or z would go unnoticed here.
  static float Scale(const GameObject& go) { return go.transform().localScale().x; }

  testing_support::TestWorld world;
  // Built from world, so it must be declared after it. Members are destroyed in reverse order,
  // which ends the scope while the world still exists.
  engine::ContextScope scope{world.client(0)};
};

// A window with its group on the root and its body in "Frame", the way the layouts give it.
struct WindowFixture : AnimationFixture {
  WindowFixture() {
    GameObject& root = Element("Window");
    group = &root.AddComponent<CanvasGroup>();
    body = &Element("Frame", &root.transform());
    window = &root.AddComponent<ui::WindowUIAnimation>();
    // An empty result means that the binding succeeded. It is EXPECT because gtest's fatal ASSERT
    // macros can't be used in a constructor.
    EXPECT_TRUE(engine::WidgetTable::Of<ui::WindowUIAnimation>().Bind(*window, root.transform()).empty());
    // The tests' waits depend on these times: a show is given 0.1 + 0.2 = 0.3 s and a hide 0.25 s,
    // so longer times here need longer waits there.
    window->SetTimes(0.25f, 0.2f);
    window->SetMaxScale(1.3f);
    window->HideInstantly();
  }
  CanvasGroup* group = nullptr;
  GameObject* body = nullptr;
  ui::WindowUIAnimation* window = nullptr;
};

TEST_F(WindowFixture, ShowTakesInputOnlyAtTheEndAndAShowAfterAHideStartsFromMaxScale) {
  int shown = 0;
  int hidden = 0;
  // The first round shows after HideInstantly, the second after a played hide that left the body
  // at 1.5. Only the second proves that a show sets its own starting scale.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    window->PlayShowAnimation([&] { ++shown; });
    EXPECT_FLOAT_EQ(Scale(*body), 1.3f) << "not the 1.5 a hide leaves";
    EXPECT_FALSE(group->interactable());
    world.RunFor(0.1);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(Scale(*body), 1.3f);
    EXPECT_FALSE(group->blocksRaycasts());
    world.RunFor(0.2);
    // Comparing with round + 1 catches a callback that runs twice as well as one that never runs.
    EXPECT_EQ(shown, round + 1);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(*body), 1.0f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());

    window->PlayHideAnimation([&] { ++hidden; });
    EXPECT_FALSE(group->interactable()) << "input is refused as the hide starts";
    EXPECT_FALSE(group->blocksRaycasts());
    world.RunFor(0.25);
    EXPECT_EQ(hidden, round + 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Scale(*body), 1.5f);
  }
}

TEST_F(WindowFixture, AShowDuringAHideWinsAndTheHidesCallbackNeverRuns) {
  window->ShowInstantly();
  bool hidden = false;
  window->PlayHideAnimation([&] { hidden = true; });
  world.RunFor(0.1);
  window->PlayShowAnimation();
  // Long enough for both the 0.1 s left of the hide and the whole new show, so a hide that was
  // still running would have set the flag by now.
  world.RunFor(0.5);
  EXPECT_FALSE(hidden);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());
}

TEST_F(WindowFixture, InstantShowAndHideAndNotInteractable) {
  // Leaves the scale a played hide would leave, so the check for 1.0 below fails unless
  // ShowInstantly resets the body too.
  body->transform().set_localScale(engine::Vector3(1.5f));
  window->ShowInstantly();
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(Scale(*body), 1.0f);
  EXPECT_TRUE(group->interactable() && group->blocksRaycasts());
  window->SetNotInteracteble();
  EXPECT_FALSE(group->interactable());
  // Only interactable is dropped: the window still blocks raycasts, whereas a hide clears both
  // flags.
  EXPECT_TRUE(group->blocksRaycasts());
  window->HideInstantly();
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->blocksRaycasts());
}

// One pop-up at a time: a second press on its button closes it, another button moves it.
TEST_F(AnimationFixture, PopupsShowOneAtATime) {
  auto& a = Element("InfoA").AddComponent<ui::PopupAnimation>();
  auto& b = Element("InfoB").AddComponent<ui::PopupAnimation>();
  a.ShowAnimation();
  world.RunFor(0.2);
  EXPECT_NEAR(Scale(a.gameObject()), 1.2f, 0.01f);
  world.RunFor(0.2);
  EXPECT_FLOAT_EQ(Scale(a.gameObject()), 1.0f);
  EXPECT_TRUE(a.IsCurrent());

  b.ShowAnimation();
  // No time has passed since b was shown, so a must be shrunk within b's ShowAnimation call. The
  // 1.0 s wait below then shows that nothing left of a's animation writes its scale again.
  EXPECT_FLOAT_EQ(Scale(a.gameObject()), 0.0f);
  EXPECT_FALSE(a.IsCurrent());
  EXPECT_TRUE(b.IsCurrent());
  world.RunFor(1.0);
  EXPECT_FLOAT_EQ(Scale(a.gameObject()), 0.0f) << "the stopped one stays stopped";

  b.ShowAnimation();
  EXPECT_FALSE(b.IsCurrent());
  EXPECT_FLOAT_EQ(Scale(b.gameObject()), 0.0f);

  a.ShowAnimation();  // plays out and shrinks away by itself
  world.RunFor(0.3 + 3.0 + 0.15);
  EXPECT_FALSE(a.IsCurrent());
  EXPECT_FLOAT_EQ(Scale(a.gameObject()), 0.0f);
  // Had the ended pop-up remained current, this call would count as a second press and close it.
  a.ShowAnimation();
  EXPECT_TRUE(a.IsCurrent()) << "once it ended, the next press shows it again";
}

TEST_F(AnimationFixture, ASlotAppearsWithoutACallback) {
  GameObject& slot = Element("Slot");
  auto& group = slot.AddComponent<CanvasGroup>();
  auto& appear = slot.AddComponent<ui::SlotAppearAnimation>();
  appear.Play();
  EXPECT_FLOAT_EQ(Scale(slot), 0.0f);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
  world.RunFor(0.25);
  EXPECT_NEAR(Scale(slot), 1.2f, 0.02f);
  world.RunFor(0.3);
  EXPECT_FLOAT_EQ(Scale(slot), 1.0f);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);

  bool ended = false;
  // Replays on a slot that is already at rest, and waits the same 0.25 + 0.3 = 0.55 s that the
  // first play was given to finish.
  appear.Play([&] { ended = true; });
  world.RunFor(0.55);
  EXPECT_TRUE(ended);
}

TEST_F(AnimationFixture, ATutorialTipPopsInAndLightsItsGlowOnceSettled) {
  GameObject& tip = Element("Tip");
  GameObject& glow = Element("Glow", &tip.transform());
  // Inactive while the component is added and configured, because the animation starts on
  // activation and needs its scales and glows by then.
  tip.SetActive(false);
  auto& appear = tip.AddComponent<ui::TutorialTipAnimation>();
  appear.SetScales(engine::Vector3(0.5f), engine::Vector3(1.3f), engine::Vector3(1.0f));
  appear.SetGlows(&glow, nullptr);
  tip.SetActive(true);
  world.Step();
  // The test never switches the glow off itself, so this shows that the animation did.
  EXPECT_FALSE(glow.activeSelf());
  world.RunFor(0.15);
  EXPECT_GT(Scale(tip), 1.0f);
  EXPECT_FALSE(glow.activeSelf());
  world.RunFor(0.2);
  EXPECT_FLOAT_EQ(Scale(tip), 1.0f);
  EXPECT_TRUE(glow.activeSelf());
}

TEST_F(AnimationFixture, AScalePulseRunsWhileEnabledAndRestsWhenDisabled) {
  GameObject& badge = Element("Badge");
  // A resting scale other than 1 shows that the pulse returns to the scale the object had, not to
  // a fixed 1.0.
  badge.transform().set_localScale(engine::Vector3(0.8f));
  badge.SetActive(false);
  badge.AddComponent<ui::ChangeScaleAnimation>().SetPulse(1.2f, 0.5f);
  badge.SetActive(true);
  world.RunFor(0.55);
  EXPECT_NEAR(Scale(badge), 1.2f, 0.01f);
  world.RunFor(0.6);
  EXPECT_NEAR(Scale(badge), 0.8f, 0.01f);
  world.RunFor(0.6);
  EXPECT_NEAR(Scale(badge), 1.2f, 0.01f) << "it goes on";
  // Moves off the peak and into the next swing, so disabling has to restore 0.8 from partway
  // through.
  world.RunFor(0.2);
  badge.SetActive(false);
  EXPECT_FLOAT_EQ(Scale(badge), 0.8f);
  world.RunFor(1.0);
  EXPECT_FLOAT_EQ(Scale(badge), 0.8f);
}

TEST_F(AnimationFixture, AHiddenCounterStillTakesItsNumber) {
  GameObject& badge = Element("Counter");
  auto& group = badge.AddComponent<CanvasGroup>();
  auto& text = Element("Text", &badge.transform()).AddComponent<engine::Text>();
  auto& counter = badge.AddComponent<ui::CounterUI>();
  ASSERT_TRUE(engine::WidgetTable::Of<ui::CounterUI>().Bind(counter, badge.transform()).empty());
  counter.UpdateCounter(true, 3);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  EXPECT_EQ(text.text(), "3");
  // Hiding works through alpha only, and the text must still change from 3 to 12, or the badge
  // would show an old number when it reappears.
  counter.UpdateCounter(false, 12);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
  EXPECT_EQ(text.text(), "12");
}

// Every sound the animations play by name is in the catalogue.
TEST_F(AnimationFixture, TheAnimationsSoundsAreAuthored) {
  settings::UiSounds::AddToCatalogue();
  // This list is kept by hand, so a sound newly played by an animation is checked only once its
  // name is added here.
  for (const char* name : {"openWindow", "closeWindow", "rewardTooltipBig", "totalTokens", "tutorialTip"}) {
    const engine::AudioItem* item = engine::AudioManager::Get().FindItem(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->category, "sounds") << name;
    EXPECT_GT(item->clipLength, 0.0f) << name;
  }
}

}  // namespace
