#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;

// A lightning link drawn between two objects; a missing end falls back to its fixed position.
class LightningBolt : public Component {
 public:
  GameObject* startObject() const { return startObject_.get(); }
  void set_startObject(GameObject* object) { startObject_ = object; }
  GameObject* endObject() const { return endObject_.get(); }
  void set_endObject(GameObject* object) { endObject_ = object; }
  Vector3 startPosition() const { return startPosition_; }
  void set_startPosition(Vector3 p) { startPosition_ = p; }
  Vector3 endPosition() const { return endPosition_; }
  void set_endPosition(Vector3 p) { endPosition_ = p; }

  // Where the bolt runs now, in world space.
  Vector3 StartPoint() const;
  Vector3 EndPoint() const;

 private:
  Ref<GameObject> startObject_;
  Ref<GameObject> endObject_;
  Vector3 startPosition_{0, 0, 0};
  Vector3 endPosition_{0, 0, 0};
};

}  // namespace engine
