#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Animator;
class Context;

// Advances the client's enabled animators once per frame, after every Update.
class AnimatorSystem {
 public:
  explicit AnimatorSystem(Context& context);
  ~AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;
  static AnimatorSystem& Get();

  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  void Step();

  Context& context_;
  std::uint64_t hook_ = 0;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
