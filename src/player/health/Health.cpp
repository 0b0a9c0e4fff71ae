/*
 * Keeps combatants findable by game object and turns health calls into signals. Awake and
 * OnDestroy bracket the registration that GetHealth relies on; the base SetHealth, Damage and Heal
 * leave _health unchanged, so real arithmetic belongs to overrides.
 */
#include "src/player/health/Health.h"

#include "engine/Singleton.h"
#include "src/player/ObjectRegistry.h"

namespace player {

Health* Health::GetHealth(const engine::GameObject* go) { return engine::Singleton<ObjectRegistry<Health>>::Get().Find(go); }

void Health::Awake() { engine::Singleton<ObjectRegistry<Health>>::Get().Add(gameObject(), *this); }

void Health::OnDestroy() { engine::Singleton<ObjectRegistry<Health>>::Get().Remove(gameObject(), *this); }

void Health::SetHealth(int h) { onSetHealth.Emit(h); }

void Health::Damage(int value, int, engine::GameObject* damager, engine::Vector3, bool, bool, const std::any* data) {
  onGetDamaged.Emit(value, damager, data);
}

void Health::Heal(int value) { onGetHeal.Emit(value); }

}  // namespace player
