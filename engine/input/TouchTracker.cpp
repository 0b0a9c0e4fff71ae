/*
 * Collects finger events into fingers_ and turns them into touches once per frame. Down, Move, Up
 * and CancelAll record positions and flags; NextFrame picks a phase from those flags, resets the
 * per-frame ones and drops finished fingers. The returned list is reused, so the next call
 * overwrites it.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

TouchTracker::Finger* TouchTracker::Find(std::int64_t finger) {
  auto it = std::ranges::find(fingers_, finger, &Finger::id);
  return it == fingers_.end() ? nullptr : &*it;
}

// Counts up past ids in use: with 0 and 2 held, the result is 1.
int TouchTracker::FreeFingerId() const {
  int id = 0;
  while (std::ranges::any_of(fingers_, [id](const Finger& f) { return f.fingerId == id; })) ++id;
  return id;
}

void TouchTracker::Down(std::int64_t finger, Vector2 position) {
  if (Finger* known = Find(finger)) {
    // A finger id used again before its end was seen: a new touch.
    *known = {finger, known->fingerId, position, position};
    return;
  }
  fingers_.push_back({finger, FreeFingerId(), position, position});
}

void TouchTracker::Move(std::int64_t finger, Vector2 position) {
  Finger* f = Find(finger);
  // A move after the lift is ignored, so the lift position stands until Ended is reported.
  if (!f || f->lifted) return;
  f->position = position;
  f->moved = true;
}

void TouchTracker::Up(std::int64_t finger, Vector2 position) {
  Finger* f = Find(finger);
  if (!f) return;
  f->moved = f->moved || position != f->position;
  f->position = position;
  f->lifted = true;
}

void TouchTracker::CancelAll() {
  for (Finger& f : fingers_) f.canceled = true;
}

const std::vector<Touch>& TouchTracker::NextFrame() {
  touches_.clear();
  for (Finger& f : fingers_) {
    // A finger that began and lifted within one frame reads Began now and Ended next.
    TouchPhase phase = TouchPhase::Stationary;
    // Cancel outranks the other flags, so a finger that goes down and is cancelled within one
    // frame never reads Began.
    if (f.canceled) {
      phase = TouchPhase::Canceled;
    } else if (f.began) {
      phase = TouchPhase::Began;
    } else if (f.lifted) {
      phase = TouchPhase::Ended;
    } else if (f.moved) {
      phase = TouchPhase::Moved;
    }
    // Measured from the last reported position, so several moves in one frame add up to one delta.
    touches_.push_back({f.fingerId, f.position, f.position - f.reported, phase});
    f.reported = f.position;
    f.began = false;
    f.moved = false;
    f.done = phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
  }
  std::erase_if(fingers_, [](const Finger& f) { return f.done; });
  return touches_;
}

}  // namespace engine
