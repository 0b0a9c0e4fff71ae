#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline. A tween added here stops being driven on its own.
// At one time, entries run in the order they were added.
class Sequence final : public Tween {
 public:
  Sequence();

  Sequence& Append(std::shared_ptr<Tween> tween);
  // Starts with the entry added last.
  Sequence& Join(std::shared_ptr<Tween> tween);
  Sequence& Insert(float at, std::shared_ptr<Tween> tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 protected:
  void Seek(float time, int loop) override;
  void Rewind() override;

 private:
  struct Entry {
    float start;
    std::shared_ptr<Tween> tween;  // or a callback
    std::function<void()> callback;
  };
  void Place(float at, std::shared_ptr<Tween> tween);
  void RunTo(float time);

  std::vector<Entry> entries_;
  float lastStart_ = 0;
  float lastTime_ = -1;
  int lastLoop_ = -1;
};

}  // namespace engine
