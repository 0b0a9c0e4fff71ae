#include "src/skills/projectiles/LightningPoints.h"

#include "engine/GameObject.h"

namespace skills {

void LightningPoints::ApplyFx(engine::GameObject& start, engine::GameObject& end) {
  start_ = &start;
  end_ = &end;
  transform().set_position(start.transform().position());
}

}  // namespace skills
