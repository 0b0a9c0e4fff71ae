#include "src/effects/fx/ObjectRemoveFxController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshShape.h"
#include "src/core/pools/PoolsManager.h"

namespace effects {

void ObjectRemoveFxController::Set(const Setup& setup) {
  setup_ = setup;
  debrisPoint_ = setup.debrisPoint;
}

void ObjectRemoveFxController::StartFx() {
  if (isRun_) return;
  isRun_ = true;
  std::vector<engine::MeshShape*> found;
  gameObject().GetComponentsInChildren(found);
  for (engine::MeshShape* shape : found) {
    const int layer = shape->gameObject().layer();
    if (layer != setup_.objectLayer || layer == kKeptLayer) continue;
    shapes_.push_back({shape, shape->color(), shape->size()});
    shape->set_color(setup_.dissolveColor);
  }
  std::vector<engine::ParticleSystem*> particles;
  gameObject().GetComponentsInChildren(particles);
  for (engine::ParticleSystem* system : particles) system->Stop();
  StartCoroutine(Dissolve());
}

engine::Routine ObjectRemoveFxController::Dissolve() {
  co_await engine::WaitForSeconds{setup_.dissolveDelay};
  if (!setup_.debrisTemplate.empty()) {
    engine::GameObject* point = debrisPoint_.get() ? debrisPoint_.get() : &gameObject();
    if (engine::GameObject* debris = core::PoolsManager::Inst(setup_.debrisTemplate, point->transform().position(), transform().rotation())) {
      debris->transform().SetParent(&point->transform());
      fx_ = debris;
    }
  }
  for (float left = setup_.dissolveTime; left > 0; left -= engine::Time::deltaTime()) {
    SetDissolve(1.0f - left / setup_.dissolveTime);
    co_await engine::NextFrame{};
  }
  SetDissolve(1.0f);
  isRun_ = false;
}

void ObjectRemoveFxController::SetDissolve(float amount) {
  dissolve_ = amount;
  for (const Dissolving& dissolving : shapes_) {
    if (engine::MeshShape* shape = dissolving.shape.get()) shape->set_size(dissolving.size * (1.0f - amount));
  }
}

void ObjectRemoveFxController::Restore() {
  for (const Dissolving& dissolving : shapes_) {
    if (engine::MeshShape* shape = dissolving.shape.get()) {
      shape->set_color(dissolving.color);
      shape->set_size(dissolving.size);
    }
  }
  shapes_.clear();
  dissolve_ = 0;
  isRun_ = false;
}

void ObjectRemoveFxController::ReturnFx() {
  if (engine::GameObject* debris = fx_.get()) core::PoolsManager::DespawnOrDestroy(*debris);
  fx_.reset();
}

void ObjectRemoveFxController::OnEnable() { Restore(); }

void ObjectRemoveFxController::OnDisable() { ReturnFx(); }

void ObjectRemoveFxController::OnDestroy() { ReturnFx(); }

}  // namespace effects
