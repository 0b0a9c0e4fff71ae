#pragma once
#include <any>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"

namespace player {

// The hit points of any combatant; everything that hurts looks a target's Health up and calls Damage.
class Health : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static Health* GetHealth(const engine::GameObject* go);

  bool isDead() const { return isDead_; }
  int lastHitPlayerId() const { return lastHitPlayerId_; }
  // As the owner of a networked state reported it.
  void set_lastHitPlayerId(int playerId) { lastHitPlayerId_ = playerId; }
  engine::Signal<Health*, engine::Vector3> onDie;
  engine::Signal<int, engine::GameObject*, const std::any*> onGetDamaged;
  engine::Signal<int> onGetHeal;
  engine::Signal<int> onSetHealth;

  int health() const { return _health; }

  void Awake() override;
  void OnDestroy() override;

  virtual void SetHealth(int h);
  // playerId: the attacking player's actor number, -1 when none; damager: a networked object.
  virtual void Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3 force, bool isCritical,
                      bool isHeroSkill, const std::any* data);
  virtual void Heal(int value);

 protected:
  int _health = 0;
  bool isDead_ = false;
  int lastHitPlayerId_ = -1;
};

}  // namespace player
