/*
 * Connects a component to its object, its World and the routine scheduler. The calls here reach
 * these through gameObject_, so it must be set before they are used, which rules out a component's
 * constructor.
 */
#include "engine/Component.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes, and no callback runs from here.
  if (!gameObject_->activeInHierarchy() || destroying_) return;
  World& world = *gameObject_->world_;
  if (enabled) {
    // World::DisableComponent is called only if OnEnable ran, which keeps the two callbacks
    // paired.
    world.Activate(*this);
  } else if (onEnabled_) {
    world.DisableComponent(*this);
  }
}

bool Component::isActiveAndEnabled() const { return onEnabled_ && gameObject_->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) {
  if (!gameObject_->activeInHierarchy() || destroying_) {
    Log::Error("Coroutine couldn't be started because the game object '" + gameObject_->name() + "' is inactive");
    // The caller gets an empty handle, and the routine's body is never handed to the scheduler.
    return {};
  }
  return gameObject_->world_->context().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) { gameObject_->world_->context().routines().Stop(routine); }

void Component::StopAllCoroutines() { gameObject_->world_->context().routines().StopAll(*this); }

}  // namespace engine
