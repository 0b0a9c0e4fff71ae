/*
 * Binds the two clip events by name, so that each emits its matching signal.
 */
#include "src/dungeon/objects/ChestAnimationHelper.h"

#include "engine/MethodTable.h"

namespace dungeon {

void ChestAnimationHelper::BindMethods(engine::MethodTable& t) {
  t.Method("Opened", &ChestAnimationHelper::Opened);
  t.Method("Opened2", &ChestAnimationHelper::Opened2);
}

}  // namespace dungeon
