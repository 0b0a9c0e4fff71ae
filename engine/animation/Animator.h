#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

// Plays an AnimatorController on its object: parameters by name (or hash), one current state per
// layer, transitions, and animation events delivered by method name to the object's components.
// Animators advance after every Update, by the scaled frame time times speed; a disabled animator
// holds its pose.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  static int StringToHash(std::string_view name);

  // Resets parameters and states to the controller's defaults.
  void set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }

  // Unknown parameters and wrong types are ignored (logged once per name).
  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value);
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const;
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value);
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int id) const;
  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name);
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int id);

  // Starts a state from normalizedTime of its length. Layer -1: the first layer holding the state.
  // An unknown state is logged and changes nothing.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int layerCount() const;

  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }
  bool applyRootMotion() const { return applyRootMotion_; }
  void set_applyRootMotion(bool apply) { applyRootMotion_ = apply; }
  // Back to the controller's defaults, as after assigning it.
  void Rebind();

  // A bone's world position from the controller's authored offset; the object's position for an
  // unknown bone.
  Vector3 GetBonePosition(std::string_view bone) const;

  // The look-at pass: recorded for whoever draws the pose.
  void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                       float clampWeight = 0.5f);
  Vector3 lookAtPosition() const { return lookAtPosition_; }
  float lookAtWeight() const { return lookAtWeight_; }

  // Advances by deltaTime seconds (scaled by speed): transitions, then time and events. Called by
  // the frame loop; tests may call it directly.
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParameterValue {
    std::string name;
    int hash;
    AnimatorControllerParameterType type;
    float f = 0;
    int i = 0;
    bool b = false;
  };
  struct LayerState {
    const AnimatorController::State* state = nullptr;
    float time = 0;  // seconds into the state, unwrapped
    std::uint64_t generation = 0;
  };

  ParameterValue* Find(int hash, AnimatorControllerParameterType type, std::string_view nameForLog) const;
  const ParameterValue* Read(int hash, AnimatorControllerParameterType type) const;
  bool ConditionHolds(const AnimatorController::Condition& c) const;
  void TryTransition(int layer);
  void Enter(int layer, const AnimatorController::State& state, float normalizedTime);
  void FireEvents(int layer, float from, float to);

  std::shared_ptr<const AnimatorController> controller_;
  mutable std::vector<ParameterValue> parameters_;
  std::vector<LayerState> layers_;
  mutable std::unordered_set<std::string> warned_;
  float speed_ = 1;
  bool applyRootMotion_ = false;
  Vector3 lookAtPosition_{0, 0, 0};
  float lookAtWeight_ = 0;
  bool registered_ = false;
};

}  // namespace engine
