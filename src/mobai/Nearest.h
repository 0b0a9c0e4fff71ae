#pragma once
#include <glm/gtx/norm.hpp>
#include <vector>

#include "engine/Math.h"

namespace mobai {

// The one of objects (game objects or components) nearest to from among those keep accepts;
// nullptr when it accepts none.
template <class T, class Keep>
T* Nearest(const std::vector<T*>& objects, const engine::Vector3& from, Keep keep) {
  T* nearest = nullptr;
  float best = 0;
  for (T* object : objects) {
    if (!keep(*object)) continue;
    const float d = glm::distance2(object->transform().position(), from);
    if (!nearest || d < best) {
      nearest = object;
      best = d;
    }
  }
  return nearest;
}

}  // namespace mobai
