#pragma once
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "src/run/level/Mission.h"

namespace player {
class Health;
}

namespace run {

// Succeeds once every listed object has died; with nothing listed it succeeds as it starts.
class DestroyObjectsMission final : public Mission {
 public:
  void set_objectsMustBeDestroy(const std::vector<player::Health*>& objects);
  std::size_t objectsLeft() const { return objectsMustBeDestroy_.size(); }
  void OnDestroy() override;

 protected:
  void OnStarted() override;

 private:
  struct Target {
    engine::Ref<player::Health> health;
    std::uint64_t dieListener = 0;
  };
  void OnObjectDie(player::Health* health);

  std::vector<Target> objectsMustBeDestroy_;
};

}  // namespace run
