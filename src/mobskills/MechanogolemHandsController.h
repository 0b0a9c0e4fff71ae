#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MeshShape;
class MethodTable;
}  // namespace engine

namespace mobskills {

// The golem boss's own two hands: the master hides one on every client when it is launched and
// shows it again when it has come back. Its tree finds them as "rightHand" and "leftHand".
class MechanogolemHandsController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetHands(engine::GameObject* rightHand, engine::GameObject* leftHand);
  engine::GameObject* rightHand() const { return rightHand_.get(); }
  engine::GameObject* leftHand() const { return leftHand_.get(); }
  engine::GameObject* hand(bool isRightHand) const { return isRightHand ? rightHand() : leftHand(); }

  void Start() override;

  // Master only.
  void HideRightHand();
  void HideLeftHand();
  void ShowRightHand();
  void ShowLeftHand();
  void HideHand(bool isRightHand) { isRightHand ? HideRightHand() : HideLeftHand(); }
  void ShowHand(bool isRightHand) { isRightHand ? ShowRightHand() : ShowLeftHand(); }
  // Every client.
  void HideRightHandRPC();
  void HideLeftHandRPC();
  void ShowRightHandRPC();
  void ShowLeftHandRPC();

  bool isShown(bool isRightHand) const;

 private:
  template <void (MechanogolemHandsController::*Rpc)()>
  void Send();

  engine::Ref<engine::GameObject> rightHand_;
  engine::Ref<engine::GameObject> leftHand_;
  engine::Ref<engine::MeshShape> rightRenderer_;
  engine::Ref<engine::MeshShape> leftRenderer_;
};

}  // namespace mobskills
