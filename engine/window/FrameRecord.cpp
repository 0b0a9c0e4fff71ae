/*
 * Builds an object's path by walking up its parents and putting each name in front.
 */
#include "engine/window/FrameRecord.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

std::string ObjectPath(const Transform& t) {
  std::string path = t.gameObject().name();
  for (const Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
  return path;
}

}  // namespace engine
