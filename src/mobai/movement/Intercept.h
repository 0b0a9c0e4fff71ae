#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/bt/ActionTask.h"
#include "engine/bt/Shared.h"

namespace player {
class Health;
}

namespace mobai {

// Keeps interceptPoint on the target until the mob comes within atackDistance − 1 of it, the
// target changes or the mob dies; succeeds while that follower runs, fails once it has stopped.
class Intercept : public engine::bt::ActionTask {
 public:
  ~Intercept() override;
  void Load(engine::bt::TaskReader& reader) override;
  void OnStart() override;
  engine::bt::TaskStatus OnUpdate() override;

 private:
  engine::Routine Follow(std::uint64_t run);
  void Stop();

  engine::bt::SharedObject target_;
  engine::bt::SharedFloat atackDistance_;
  engine::bt::SharedVector3 interceptPoint_;
  engine::Ref<engine::GameObject> followed_;
  engine::Ref<player::Health> health_;
  std::uint64_t run_ = 0;  // the follower that may still act
  std::uint64_t dieListener_ = 0;
  bool following_ = false;
};

}  // namespace mobai
