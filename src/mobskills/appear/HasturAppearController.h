#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace realtime {
class NetworkView;
}

namespace mobskills {

// The tentacle boss rises bent, in its rising effect; its appear task has every client straighten
// it and put the effect out.
class HasturAppearController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  // Template values; the effect may be left out.
  void Set(engine::GameObject& mobModel, engine::GameObject* appearFx);

  // Every client, as the boss's appear call arrives.
  void StartRising();
  // Master, from the boss's appear task.
  void Appear();
  // Remote call, from the master.
  void EndAppearRPC();

 private:
  engine::Ref<engine::GameObject> mobModel_;
  engine::Ref<engine::GameObject> appearFx_;
  engine::Ref<realtime::NetworkView> photonView_;
};

}  // namespace mobskills
