#pragma once
#include <cstdint>
#include <set>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}

namespace effects {

// Smooth size changes of one object, one at a time in the order they were started: each frame the
// scale grows by its own fraction per second until its x passes the target, and the frame after
// it is the target exactly. A change stopped early (its object switched off) gives up its turn.
class ScaleSteps {
 public:
  // Some change is waiting or running.
  bool busy() const { return served_ != taken_; }
  // Takes its turn once started; runs when the changes started before it have ended.
  engine::Routine Run(engine::Transform& transform, engine::Vector3 target, float fraction);

 private:
  struct Turn {
    ScaleSteps& steps;
    std::uint64_t number;
    ~Turn() { steps.Finish(number); }
  };
  void Finish(std::uint64_t turn);

  std::uint64_t taken_ = 0;
  std::uint64_t served_ = 0;
  // Turns ended out of order, waiting for the ones before them.
  std::set<std::uint64_t> finished_;
};

}  // namespace effects
