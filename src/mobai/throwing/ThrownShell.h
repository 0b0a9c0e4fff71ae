#pragma once
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace mobai {

// The throwing tasks' one step: the master makes the template as a room object at the point, turned
// like the mob, and lobs it to the drop point. A template without a thrower is logged and removed.
struct ThrownShell {
  static void Throw(engine::GameObject& mob, const std::string& templateName, engine::Vector3 from, engine::Vector3 dropPoint,
                    int damage);
};

}  // namespace mobai
