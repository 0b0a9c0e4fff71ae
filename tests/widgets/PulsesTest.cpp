/*
 * Checks the small looping and one-shot animations of interface elements by stepping the world's
 * clock and reading back position, scale and alpha at chosen moments. Each test makes a bare
 * element, adds one animation and compares it with values worked out from its length and distance.
 * Several tests also switch the element off and on, because what an animation does when enabled
 * again, resume or start over, differs between them. The last test runs five of them together and
 * counts allocations.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/widgets/ChangeAlphaAnimation.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"
#include "src/ui/widgets/MooveDown.h"
#include "src/ui/widgets/RightLeftAnimation.h"
#include "src/ui/widgets/TutorialGlowAnimation.h"
#include "tests/support/Allocations.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

struct PulseFixture : ::testing::Test {
  // An element at (x, y) in its parent, with a canvas group when grouped.
  GameObject& Element(Vector2 at, bool grouped = false) {
    GameObject& go = GameObject::Create<RectTransform>("Element");
    static_cast<RectTransform&>(go.transform()).set_anchoredPosition(at);
    if (grouped) go.AddComponent<engine::CanvasGroup>();
    return go;
  }
  static Vector2 At(const GameObject& go) { return static_cast<const RectTransform&>(go.transform()).anchoredPosition(); }
  // Only for elements made with grouped set: without a canvas group the pointer followed here is
  // null.
  static float Alpha(const GameObject& go) { return go.GetComponent<engine::CanvasGroup>()->alpha(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(PulseFixture, ASwayGoesRightByItsValueAndBackWhileEnabled) {
  GameObject& hint = Element({40, 7});
  hint.AddComponent<ui::RightLeftAnimation>();  // 10 right over 0.5 s, back over 1 s
  world.RunFor(0.25);
  // A steady motion would be at 45 after half of the 0.5 s leg, so anything above shows the
  // easing.
  EXPECT_GT(At(hint).x, 45.0f) << "it eases out: past half way at half time";
  EXPECT_LT(At(hint).x, 50.0f);
  world.RunFor(0.25);
  EXPECT_NEAR(At(hint).x, 50.0f, 0.01f);
  EXPECT_FLOAT_EQ(At(hint).y, 7.0f);
  world.RunFor(1.0);
  EXPECT_NEAR(At(hint).x, 40.0f, 0.01f);
  world.RunFor(0.5);
  EXPECT_NEAR(At(hint).x, 50.0f, 0.01f) << "it goes on";

  // The checks so far end at 2.0 s with the element at 50. Another 0.5 s is half of the one second
  // way back, so it is switched off between its two ends.
  world.RunFor(0.5);
  hint.SetActive(false);
  const float stopped = At(hint).x;
  world.RunFor(1.0);
  EXPECT_FLOAT_EQ(At(hint).x, stopped) << "disabled, it stops where it is";
  // Enabled again, it sets out from there and sways about its rest as before.
  hint.SetActive(true);
  world.RunFor(0.5);
  // The target is still the first rest position plus 10, so 50, and not the place where it stopped
  // plus 10. Otherwise each switching off would shift the sway.
  EXPECT_NEAR(At(hint).x, 50.0f, 0.01f);
  world.RunFor(1.0);
  EXPECT_NEAR(At(hint).x, 40.0f, 0.01f);
}

TEST_F(PulseFixture, ASlideEndsTwoLowerEveryTimeTheElementIsShown) {
  GameObject& picture = Element({12, 30});
  auto& slide = picture.AddComponent<ui::MooveDown>();  // 2 down over 1 s
  world.RunFor(0.5);
  EXPECT_LT(At(picture).y, 29.0f) << "it eases out";
  EXPECT_GT(At(picture).y, 28.0f);
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(At(picture).y, 28.0f);
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(At(picture).y, 28.0f) << "it stays down";

  // Shown again after a full slide, and after one cut short: from where it was made each time.
  for (const double shownFor : {1.0, 0.3}) {
    // Both passes show the element twice. The first showing is checked from 30 to 28; the second
    // only leaves a state behind for the next one to start from, a finished slide after 1.0 s and
    // a broken off one after 0.3 s.
    SCOPED_TRACE(shownFor);
    picture.SetActive(false);
    picture.SetActive(true);
    EXPECT_FLOAT_EQ(At(picture).y, 30.0f);
    world.RunFor(1.0);
    EXPECT_FLOAT_EQ(At(picture).y, 28.0f) << "not 2 lower than the last slide left it";
    EXPECT_FLOAT_EQ(At(picture).x, 12.0f);
    picture.SetActive(false);
    picture.SetActive(true);
    world.RunFor(shownFor);
  }
  // Half a second and 6 down. The new values are followed by a hide and show, which starts a slide
  // with them: 30 - 6 = 24, although the slide before was cut short on its way.
  slide.SetSlide(0.5f, 6.0f);
  picture.SetActive(false);
  picture.SetActive(true);
  world.RunFor(0.5);
  EXPECT_FLOAT_EQ(At(picture).y, 24.0f);
}

TEST_F(PulseFixture, ABlinkRisesToOneAndFallsToZeroOnThePhysicsSteps) {
  GameObject& mark = Element({0, 0}, true);
  mark.AddComponent<ui::ChangeAlphaAnimation>().SetSpeed(2.0f);
  EXPECT_FLOAT_EQ(Alpha(mark), 0.0f);
  // The alpha changes by this much in one physics step, and a reading may fall on either side of a
  // step. The tolerance grows to two and three steps as the blink passes its turning points. At
  // speed 2 a full rise takes 0.5 s, so 0.25 s gives 0.5.
  const float step = 2.0f * engine::Time::fixedDeltaTime();
  world.RunFor(0.25);
  EXPECT_NEAR(Alpha(mark), 0.5f, step);
  world.RunFor(0.25);
  EXPECT_NEAR(Alpha(mark), 1.0f, step);
  world.RunFor(0.25);
  EXPECT_NEAR(Alpha(mark), 0.5f, 2 * step) << "on its way down";
  world.RunFor(0.25);
  EXPECT_NEAR(Alpha(mark), 0.0f, 2 * step);
  world.RunFor(0.25);
  EXPECT_NEAR(Alpha(mark), 0.5f, 3 * step) << "and up again";

  mark.SetActive(false);
  mark.SetActive(true);
  EXPECT_FLOAT_EQ(Alpha(mark), 0.0f) << "enabled again, it starts from nothing";
}

TEST_F(PulseFixture, AGlowGrowsAndFadesThenStartsOverEveryDuration) {
  GameObject& glow = Element({0, 0}, true);
  // Takes the scale to grow to and the length of a cycle. Alpha runs the other way, from 1 to 0.
  glow.AddComponent<ui::TutorialGlowAnimation>().SetGlow(engine::Vector3(1.5f, 2.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(glow.transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(Alpha(glow), 1.0f);
  world.RunFor(0.5);
  // Eased out, three quarters of the way at half time.
  EXPECT_NEAR(glow.transform().localScale().x, 1.375f, 0.01f);
  EXPECT_NEAR(glow.transform().localScale().y, 1.75f, 0.01f);
  EXPECT_NEAR(Alpha(glow), 0.25f, 0.01f);
  world.RunFor(0.45);
  EXPECT_GT(glow.transform().localScale().x, 1.49f);
  EXPECT_LT(Alpha(glow), 0.01f);
  // The clock is now at 1.05 s, just 0.05 s into the second cycle, so scale and alpha are back
  // near their starting values.
  world.RunFor(0.1);
  EXPECT_LT(glow.transform().localScale().x, 1.1f) << "a new cycle";
  EXPECT_GT(Alpha(glow), 0.9f);
}

// Every pulse's step, frame after frame, allocates nothing.
TEST_F(PulseFixture, PulseStepsAllocateNothing) {
  // The slide is stretched to 5 s because it runs once: with its usual 1 s it would be at rest for
  // half of the 2 s counted below.
  const std::function<void(GameObject&)> pulses[] = {
      [](GameObject& go) { go.AddComponent<ui::RightLeftAnimation>(); },
      [](GameObject& go) { go.AddComponent<ui::MooveDown>().SetSlide(5.0f, 2.0f); },
      [](GameObject& go) { go.AddComponent<ui::ChangeAlphaAnimation>(); },
      [](GameObject& go) { go.AddComponent<ui::TutorialGlowAnimation>(); },
      [](GameObject& go) { go.AddComponent<ui::ChangeScaleAnimation>(); },
  };
  // All elements get a canvas group, as the alpha animations need one. They are made before
  // counting starts, so their own allocations stay out of it.
  for (const auto& add : pulses) add(Element({0, 0}, true));
  world.RunFor(0.1);  // the frame loop's own lists have grown
  CountedAllocations allocations;
  world.RunFor(2.0);
  EXPECT_EQ(allocations.count(), 0u);
}

}  // namespace
