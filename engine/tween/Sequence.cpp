#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence::Sequence() : Tween(0) {}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
  Place(duration_, std::move(tween));
  return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
  Place(lastStart_, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
  Place(std::max(0.0f, at), std::move(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  at = std::max(0.0f, at);
  entries_.push_back({at, nullptr, std::move(callback)});
  duration_ = std::max(duration_, at);
  return *this;
}

void Sequence::Place(float at, std::shared_ptr<Tween> tween) {
  if (!tween || tween.get() == this) {
    Log::Error("Sequence: a sequence cannot hold itself or nothing");
    return;
  }
  TweenManager::Get().Remove(*tween);
  // A child's delay becomes its place on the timeline; a forever-looping child plays one loop.
  at += tween->delay_;
  tween->delay_ = tween->delayLeft_ = 0;
  if (tween->loops_ < 0) tween->loops_ = 1;
  lastStart_ = at;
  duration_ = std::max(duration_, at + tween->Duration());
  entries_.push_back({at, std::move(tween), nullptr});
}

void Sequence::Seek(float time, int loop) {
  if (loop != lastLoop_) {
    if (lastLoop_ >= 0) {
      RunTo(duration_);
      for (Entry& e : entries_) {
        if (e.tween) e.tween->Rewind();
      }
    }
    lastLoop_ = loop;
    lastTime_ = -1;
  }
  RunTo(time);
}

void Sequence::Rewind() {
  Tween::Rewind();
  for (Entry& e : entries_) {
    if (e.tween) e.tween->Rewind();
  }
  lastTime_ = -1;
  lastLoop_ = -1;
}

void Sequence::RunTo(float time) {
  const float from = lastTime_;
  lastTime_ = time;
  // Entries may be appended by a callback; index, don't iterate.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.tween) {
      if (e.start > from && e.start <= time) {
        const auto callback = e.callback;
        callback();
      }
      continue;
    }
    const std::shared_ptr<Tween> tween = e.tween;
    const float local = time - e.start;
    const float full = tween->Duration();
    // Going forward, an entry not reached yet stays out, also once a loop's rewind has left it
    // started: its start would otherwise override the entry playing on the same value.
    if (local < 0 && (!tween->started_ || time >= from)) continue;
    if (tween->complete_ && local >= full) continue;
    if (!tween->active_ && !tween->complete_) continue;  // killed inside the sequence
    if (!tween->linkAlive()) continue;
    tween->SetPosition(std::clamp(local, 0.0f, full), true);
  }
}

}  // namespace engine
