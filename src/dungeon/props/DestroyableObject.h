#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace realtime {
class NetworkView;
}

namespace dungeon {

// A networked prop that an explosion breaks: every client swaps it for a pooled broken version
// whose pieces fly apart, and the client that controls it removes the networked object.
class DestroyableObject final : public engine::Component {
 public:
  static constexpr const char* kTag = "ObjectToRemove";
  // The broken version stands this far above the prop.
  static constexpr float kBrokenRaise = 0.3f;

  static void BindMethods(engine::MethodTable& t);

  void set_brokenVersion(std::string templateName) { brokenVersion_ = std::move(templateName); }
  const std::string& brokenVersion() const { return brokenVersion_; }
  void set_forcePoint(engine::GameObject* point) { forcePoint_ = point; }
  void set_forceMultipler(float multipler) { forceMultipler_ = multipler; }
  void set_breakSound(std::string sound) { breakSound_ = std::move(sound); }
  const std::string& breakSound() const { return breakSound_; }
  bool isBroken() const { return isBroken_; }

  void Awake() override;
  void Start() override;

  // Breaks the prop on every client with that force (never below 0).
  void DestroyNow(float force);
  // Remote call, from any member: explosions run on the caster's client. A broken prop ignores
  // any further call.
  void DestroyNowRPC(float force);

 private:
  std::string brokenVersion_;
  engine::Ref<engine::GameObject> forcePoint_;
  float forceMultipler_ = 1.0f;
  std::string breakSound_;
  engine::Ref<realtime::NetworkView> view_;
  bool isBroken_ = false;
};

}  // namespace dungeon
