/*
 * Checks how a blink sequence written as text becomes frame numbers and is then played on a mesh's
 * _Frame property. The sequence is parsed on an inactive object while errors are counted; the
 * object is then activated and the property sampled until a whole blink must have passed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/MeshShape.h"
#include "src/settings/fx/BlinkAnim.h"
#include "tests/support/TestWorld.h"

namespace {

// The "_Frame" values a blinking shape shows, each change once, over that many seconds.
std::vector<float> ShownFrames(testing_support::TestWorld& world, const engine::MeshShape& shape, double seconds) {
  std::vector<float> shown;
  for (double t = 0; t < seconds; t += 0.05) {
    // The sampling step equals the world's own 0.05 s tick, so a frame shown for several ticks
    // cannot slip between two samples.
    world.RunFor(0.05);
    const float frame = shape.GetFloat("_Frame");
    if (shown.empty() || shown.back() != frame) shown.push_back(frame);
  }
  return shown;
}

TEST(BlinkAnim, AMenuModelBlinksItsFramesFromZeroAndAPieceThatIsNoNumberIsLoggedAndShowsMinusOne) {
  struct Case {
    const char* sequence;
    std::vector<int> frames;
    std::vector<float> blink;  // the first changes of "_Frame"
    std::size_t errors;
  };
  // Sequence numbers count from 1 and _Frame from 0: after the leading 1, which is the resting 0,
  // 2 3 4 3 1 shows 1, 2, 3, 2, 0. The unreadable piece is parsed as 0 and so shows -1.
  const Case cases[] = {
      {"1 2 3 4 3 1", {1, 2, 3, 4, 3, 1}, {1, 2, 3, 2, 0}, 0},
      {"1 a 2", {1, 0, 2}, {-1, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sequence);
    testing_support::TestWorld world(1, 0.05f);
    engine::ContextScope scope{world.client(0)};
    std::size_t errors = 0;
    const std::uint64_t listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Error) ++errors;
    });
    engine::GameObject& eyes = engine::GameObject::Create("Eyes");
    eyes.SetActive(false);
    auto& shape = eyes.AddComponent<engine::MeshShape>();
    auto& blink = eyes.AddComponent<settings::BlinkAnim>();
    blink.Set(shape, 0.5f, c.sequence);
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(blink.framesArray(), c.frames);
    EXPECT_EQ(errors, c.errors);
    eyes.SetActive(true);
    // One blink comes within the longest pause and its frames.
    const std::vector<float> shown = ShownFrames(world, shape, settings::BlinkAnim::secBetweenBlinks + 0.5 * c.frames.size() + 0.2);
    // One more than the expected changes, because the resting frame comes first; the iterator
    // range below needs that many elements.
    ASSERT_GE(shown.size(), c.blink.size() + 1);
    EXPECT_EQ(shown.front(), 0.0f) << "the first frame, counted from 0";
    EXPECT_EQ(std::vector<float>(shown.begin() + 1, shown.begin() + 1 + static_cast<long>(c.blink.size())), c.blink);
  }
}

}  // namespace
