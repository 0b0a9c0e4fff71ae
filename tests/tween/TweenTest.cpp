/*
 * The tests check easing curves directly, and tweens by running a context in small fixed frames
 * and reading the value each tween writes. A tween reads and writes its target through a getter
 * and a setter, and advances only while the context runs. Since frames are 0.01 s long, values in
 * mid-flight are compared with a tolerance, while end values must be exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  void Run(double seconds) { context_.RunFor(seconds, 0.01f); }
  // Both lambdas hold v by reference, so v must outlive the time the tween plays. The target value
  // is fixed here, but the start comes from the getter.
  std::shared_ptr<ValueTween<float>> FloatTo(float& v, float to, float duration) {
    return Tweens::To<float>([&v] { return v; }, [&v](float x) { v = x; }, to, duration);
  }
  // Declared before the scope that refers to it, so that it is built first and destroyed last.
  Context context_;
  ContextScope scope_{context_};
};

TEST(Ease, EndsAreFixedAndShapesHold) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                 Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::InOutBack, Ease::InSine, Ease::OutSine,
                 Ease::InOutSine}) {
    // The Back shapes leave the 0 to 1 range on the way, but they too must start at 0 and land on
    // 1, or a finished tween would miss its target.
    EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f);
    EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f);
  }
  // 1 - (1 - 0.5)² = 0.75.
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);   // pulls back first
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);  // overshoots
}

TEST(EaseCurve, InterpolatesBetweenKeysAndHoldsOutside) {
  // The later key is given first, so the curve must not depend on the order of its keys. Outside
  // them it holds the nearest value: 0 at -1 and 1 at 2.
  const EaseCurve curve({{1, 1, 0, 0}, {0, 0, 0, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
}

TEST_F(TweenTest, SequenceReachesEndValuesWithCallbacksInOrder) {
  float a = 0;
  float b = 5;
  std::vector<std::string> order;
  auto seq = Tweens::NewSequence();
  auto first = FloatTo(a, 10, 1);
  first->SetEase(Ease::Linear).OnComplete([&] { order.push_back("a"); });
  // Append and the interval extend the sequence, while Join starts alongside the last appended
  // tween. So a runs from 0 to 1 s, the gap lasts until 1.5 s, then b runs until 2 s and the
  // second leg of a until 1.75 s.
  seq->Append(first)
      .AppendCallback([&] { order.push_back("callback"); })
      .AppendInterval(0.5f)
      .Append(FloatTo(b, 0, 0.5f))
      .Join(FloatTo(a, 20, 0.25f));
  seq->OnComplete([&] { order.push_back("sequence"); });
  // 1 + 0.5 + 0.5; the joined 0.25 s lies within the last leg and adds nothing.
  EXPECT_FLOAT_EQ(seq->Duration(), 2.0f);
  Run(0.5);
  EXPECT_NEAR(a, 5, 0.2f);
  EXPECT_FLOAT_EQ(b, 5);  // not started yet
  Run(2);
  EXPECT_FLOAT_EQ(a, 20);
  EXPECT_FLOAT_EQ(b, 0);
  // The tween's own completion comes before the callback appended after it, though both fall at
  // the 1 s mark.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "callback", "sequence"}));
  EXPECT_EQ(TweenManager::Get().playingCount(), 0u);
}

// Two legs on one value, looping: each loop goes up then down again, the second leg never cutting
// into the first.
TEST_F(TweenTest, ALoopingSequenceReplaysItsLegsInOrder) {
  float y = 0;
  auto seq = Tweens::NewSequence();
  auto up = FloatTo(y, 10, 0.5f);
  up->SetEase(Ease::Linear);
  // Created while y is still 0. It must take its start when its turn comes, at 10, or it would run
  // from 0 to 0 and never show a fall.
  auto down = FloatTo(y, 0, 1.0f);
  down->SetEase(Ease::Linear);
  seq->Append(up).Append(down);
  seq->SetLoops(-1);
  // Within a frame or so of each loop's phases.
  for (int loop = 0; loop < 2; ++loop) {
    SCOPED_TRACE(loop);
    // One loop lasts 1.5 s, so the checks fall at 0.25, 0.5, 1.0 and 1.5 s, where y is 5, 10, 5
    // and 0. The second pass proves that a restart brings back both legs.
    Run(0.25);
    EXPECT_NEAR(y, 5, 1.0f) << "rising";
    Run(0.25);
    EXPECT_NEAR(y, 10, 1.0f);
    Run(0.5);
    EXPECT_NEAR(y, 5, 1.0f) << "falling";
    Run(0.5);
    EXPECT_NEAR(y, 0, 1.0f);
  }
}

TEST_F(TweenTest, KilledTweenStopsWhereItWasAndCompletedOneJumpsToTheEnd) {
  float v = 0;
  bool done = false;
  auto t = FloatTo(v, 1, 1);
  t->SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Run(0.3);
  // A plain kill leaves the value at about 0.3 and does not call OnComplete.
  t->Kill();
  const float at = v;
  Run(1);
  EXPECT_FLOAT_EQ(v, at);
  EXPECT_GT(at, 0.2f);
  EXPECT_FALSE(done);

  float w = 0;
  auto u = FloatTo(w, 4, 1);
  u->OnComplete([&] { done = true; });
  Run(0.1);
  // Killing with true finishes the tween first: the value jumps to 4 and OnComplete runs. The flag
  // was still false from the first half, so only this tween can have set it.
  u->Kill(true);
  EXPECT_FLOAT_EQ(w, 4);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, LoopsYoyoAndInfiniteLoopsEndOnComplete) {
  float v = 0;
  auto t = FloatTo(v, 1, 0.5f);
  // Two loops of 0.5 s: up to 1, then back to 0. At 0.75 s the value is halfway down, and the
  // tween ends at its start value.
  t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Run(0.75);
  EXPECT_NEAR(v, 0.5f, 0.05f);  // halfway back
  Run(0.5);
  EXPECT_FLOAT_EQ(v, 0);

  float w = 0;
  auto forever = FloatTo(w, 1, 0.5f);
  forever->SetEase(Ease::Linear).SetLoops(-1);
  // 10.2 s is twenty full loops and 0.2 s of the next, so w is near 0.4 and the later 1 must come
  // from Complete.
  Run(10.2);
  EXPECT_TRUE(forever->IsActive());
  forever->Complete(false);
  EXPECT_FLOAT_EQ(w, 1);
  EXPECT_FALSE(forever->IsActive());
}

TEST_F(TweenTest, ScaledAndUnscaledClocks) {
  Time::set_timeScale(0);
  float scaled = 0;
  float unscaled = 0;
  // The returned pointers are dropped, yet the second tween still finishes, so a caller need not
  // hold on to a tween to keep it playing.
  FloatTo(scaled, 1, 0.5f);
  FloatTo(unscaled, 1, 0.5f)->SetUpdate(true);
  Run(1);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, TransformTweensDieWithTheirObjectAndShakeReturnsHome) {
  GameObject& go = GameObject::Create("box");
  auto move = Tweens::Move(go.transform(), Vector3(10, 0, 0), 1);
  auto shake = Tweens::ShakeScale(go.transform(), 0.15f, 0.2f, 100, 90, false);
  Run(0.05);
  EXPECT_NE(go.transform().localScale(), Vector3(1, 1, 1));
  // By 0.25 s the shake is over, and the scale must be exactly what it was, with no remainder left
  // on the object.
  Run(0.2);
  EXPECT_EQ(go.transform().localScale(), Vector3(1, 1, 1));
  // The move is about a quarter done. Destroying its target must end it as killed, so it is
  // neither active nor complete.
  Current().world().Destroy(go);
  Run(1);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(move->IsComplete());
}

TEST_F(TweenTest, RotationTakesTheShortestPath) {
  GameObject& go = GameObject::Create("dial");
  go.transform().set_localEulerAngles(Vector3(0, 0, 350));
  auto t = Tweens::LocalRotate(go.transform(), Vector3(0, 0, 10), 1);
  t->SetEase(Ease::Linear);
  // The short way from 350 to 10 is 20 degrees through 360, so halfway lies at 0. The long way
  // would be at 180. The reading may fall just under 360 or just over 0, so both sides are
  // accepted.
  Run(0.5);
  const float z = go.transform().localEulerAngles().z;
  EXPECT_TRUE(z > 355 || z < 5) << z;
}

}  // namespace
