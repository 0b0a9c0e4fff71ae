/*
 * A mob health that notes the credit of each hit and then passes the call on unchanged to
 * MobHealth, so tests can ask afterwards whom the damage was credited to.
 */
#pragma once
#include "src/player/health/MobHealth.h"

namespace perks_tests {

// A mob's health that keeps who its last hit was credited to.
class RecordingMobHealth final : public player::MobHealth {
 public:
  void Damage(int value, int playerId, engine::GameObject* damager, engine::Vector3 force, bool isCritical, bool isHeroSkill,
              const std::any* data) override {
    // Recorded before the base call, so anything that runs inside it already reads this hit.
    lastPlayerId_ = playerId;
    lastIsHeroSkill_ = isHeroSkill;
    ++hits_;
    MobHealth::Damage(value, playerId, damager, force, isCritical, isHeroSkill, data);
  }
  int lastPlayerId() const { return lastPlayerId_; }
  bool lastIsHeroSkill() const { return lastIsHeroSkill_; }
  int hits() const { return hits_; }

 private:
  int lastPlayerId_ = 0;
  bool lastIsHeroSkill_ = false;
  int hits_ = 0;
};

}  // namespace perks_tests
