/*
 * Gives the bot one object to ask about dangers and targets, forwarding each call to one of three
 * helpers that do the work. Set hands them the bot, and the enemy lists come from the caller on
 * each call.
 */
#pragma once
#include <vector>

#include "engine/Math.h"
#include "src/bots/BotNextTarget.h"
#include "src/bots/BotObstaclesAndDangers.h"
#include "src/bots/BotVisibleTarget.h"

namespace bots {

// A bot's fighting sense: its danger finder and its two target finders.
class BotCombat {
 public:
  // The helpers do not share the bot through this class, so each one has to be given it here.
  void Set(engine::GameObject& bot) {
    obstaclesAndDangers_.Set(bot);
    botVisibleTarget_.Set(bot);
    botNextTarget_.Set(bot);
  }
  void CheckObstacles() { obstaclesAndDangers_.CheckObstacles(); }
  engine::Vector3 GetSafePoint(float combatDistance, float speed) { return obstaclesAndDangers_.GetSafePoint(combatDistance, speed); }
  engine::GameObject* GetNearestVisibleTarget(const std::vector<player::MobHealth*>& enemies, float attackRange) {
    return botVisibleTarget_.GetNearestVisibleTarget(enemies, attackRange);
  }
  engine::GameObject* GetNearestTarget(const std::vector<player::MobHealth*>& enemies) {
    return botNextTarget_.GetNearestTarget(enemies);
  }
  // Bot passes its combat distance as the range here, while GetNearestBossTarget takes no range at
  // all.
  engine::GameObject* GetBossNearestVisibleTarget(const std::vector<player::Health*>& combatants, float attackRange) const {
    return botVisibleTarget_.GetBossNearestVisibleTarget(combatants, attackRange);
  }
  engine::GameObject* GetNearestBossTarget(const std::vector<player::Health*>& combatants) const {
    return botNextTarget_.GetNearestBossTarget(combatants);
  }
  engine::Vector3 GetPointToTarget(const engine::GameObject& target, engine::Vector3 curMovePoint, float combatDistance) {
    return botNextTarget_.GetPointToTarget(target, curMovePoint, combatDistance);
  }

 private:
  BotObstaclesAndDangers obstaclesAndDangers_;
  BotVisibleTarget botVisibleTarget_;
  BotNextTarget botNextTarget_;
};

}  // namespace bots
