#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ComponentClass;

// A behaviour on a game object. Override the lifecycle callbacks as public members; the frame loop
// only walks the classes that override Update, LateUpdate or FixedUpdate. Order for one component:
// Awake (when its object first becomes active), OnEnable, Start (before its first Update),
// FixedUpdate/Update/LateUpdate each frame, OnDisable, OnDestroy.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Starts a routine hosted by this component: it runs at once up to its first wait, and ends
  // when its object is deactivated or destroyed. An inactive object starts nothing (logged).
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine routine);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Physics callbacks, on the main thread during the fixed step; the other collider lives at least
  // until the call returns.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collision& /*collision*/) {}

  const ComponentClass& componentClass() const { return *class_; }

 private:
  friend class GameObject;
  friend class World;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  const ComponentClass* class_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool onEnabled_ = false;     // OnEnable ran without a matching OnDisable
  bool destroying_ = false;
  std::int32_t updateSlot_ = -1;
  std::int32_t lateUpdateSlot_ = -1;
  std::int32_t fixedUpdateSlot_ = -1;
  std::int32_t routineCount_ = 0;
};

}  // namespace engine

// A component is always used with its object.
#include "engine/GameObject.h"
