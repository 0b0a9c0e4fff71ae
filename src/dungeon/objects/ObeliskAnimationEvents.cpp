/*
 * Registers the six clip callbacks under the strings the obelisk's clips call; each method emits
 * its matching signal, so a method renamed here must keep its string unless the clips change too.
 */
#include "src/dungeon/objects/ObeliskAnimationEvents.h"

#include "engine/MethodTable.h"

namespace dungeon {

void ObeliskAnimationEvents::BindMethods(engine::MethodTable& t) {
  t.Method("OnObeliskUp", &ObeliskAnimationEvents::OnObeliskUp);
  t.Method("OnObeliskDown", &ObeliskAnimationEvents::OnObeliskDown);
  t.Method("OnBlocksAppear", &ObeliskAnimationEvents::OnBlocksAppear);
  t.Method("OnBlocksDisappear", &ObeliskAnimationEvents::OnBlocksDisappear);
  t.Method("OnObeliskStartsUp", &ObeliskAnimationEvents::OnObeliskStartsUp);
  t.Method("OnObeliskStartsDown", &ObeliskAnimationEvents::OnObeliskStartsDown);
}

}  // namespace dungeon
