#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/input/Touch.h"

namespace engine {

// Turns a window's finger events into each frame's touches. A finger gets the smallest free
// fingerId while it is down; it reads Began on its first frame, then Moved or Stationary, and
// Ended on the frame after it lifted, so a tap shorter than a frame still shows both.
class TouchTracker {
 public:
  // Positions in pixels from the bottom-left corner.
  void Down(std::int64_t finger, Vector2 position);
  void Move(std::int64_t finger, Vector2 position);
  void Up(std::int64_t finger, Vector2 position);
  // Forgets every finger (the window lost focus); each reads Canceled on the next frame.
  void CancelAll();

  // This frame's touches; fingers that ended are forgotten afterwards.
  const std::vector<Touch>& NextFrame();

 private:
  struct Finger {
    std::int64_t id = 0;
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 reported{0, 0};
    bool began = true;
    bool moved = false;
    bool lifted = false;
    bool canceled = false;
    bool done = false;
  };
  Finger* Find(std::int64_t finger);
  int FreeFingerId() const;

  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
};

}  // namespace engine
