#include "src/net/rooms/Difficult.h"

#include <string>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace net {

namespace {
struct DifficultInstance {
  engine::Ref<Difficult> cached;
};
}  // namespace

Difficult* Difficult::Get() {
  auto& instance = engine::ClientStatic<DifficultInstance>();
  if (Difficult* cached = instance.cached.get()) return cached;
  Difficult* found = engine::FindObjectOfType<Difficult>();
  instance.cached = engine::Ref<Difficult>(found);
  return found;
}

void Difficult::OnDestroy() {
  auto& instance = engine::ClientStatic<DifficultInstance>();
  if (instance.cached.get() == this) instance.cached = {};
}

float Difficult::GetMobHpRate() const {
  if (curDifficultInex < 0 || curDifficultInex >= static_cast<int>(difficultMap.size())) {
    engine::Log::Error("No difficulty row " + std::to_string(curDifficultInex));
    return 1;
  }
  return difficultMap[static_cast<std::size_t>(curDifficultInex)].mobHpCoef;
}

}  // namespace net
