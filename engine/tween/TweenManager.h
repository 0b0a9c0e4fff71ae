#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Context;
class Tween;

// The current context's playing tweens, advanced after every Update on the scaled or unscaled
// game clock.
class TweenManager {
 public:
  explicit TweenManager(Context& context);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Get();

  void Add(std::shared_ptr<Tween> tween);
  void Remove(const Tween& tween);
  // Kills every playing tween, optionally completing each first.
  void KillAll(bool complete = false);
  std::size_t playingCount() const { return tweens_.size(); }

 private:
  void Tick();

  Context& context_;
  std::uint64_t hook_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  // The copy a frame walks, kept so that its storage is reused from frame to frame.
  std::vector<std::shared_ptr<Tween>> walking_;
};

}  // namespace engine
