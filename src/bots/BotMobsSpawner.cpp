/*
 * Chooses the mob area a bot works in and answers questions about it. GetActiveSpawner stores the
 * choice in currentArea_, which the query methods then read; Set must come first, since positions
 * are taken from the bot. The last choice is also shared among the client's bots.
 */
#include "src/bots/BotMobsSpawner.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "src/mobs/MobSpawnerArea.h"

namespace bots {

namespace {
struct Selected {
  engine::Ref<mobs::MobSpawnerArea> area;
};
}  // namespace

void BotMobsSpawner::Set(engine::GameObject& bot) {
  bot_ = &bot;
  currentArea_ = {};
}

void BotMobsSpawner::GetActiveSpawner(int level) {
  engine::Ref<mobs::MobSpawnerArea>& selected = engine::ClientStatic<Selected>().area;
  const mobs::MobSpawnerArea* skip = engine::Random::value() < 0.5f ? selected.get() : nullptr;
  const engine::Vector3 position = bot_->transform().position();
  mobs::MobSpawnerArea* area = mobs::MobSpawnerArea::GetNearestActiveAreaForBots(position, level, skip);
  // Areas are tried for the bot's own level first, then one level higher: a level 4 bot falls back
  // to 5.
  if (!area) area = mobs::MobSpawnerArea::GetNearestActiveAreaForBots(position, level + 1, skip);
  currentArea_ = engine::Ref<mobs::MobSpawnerArea>(area);
  // A failed search clears currentArea_ but leaves the shared choice in place.
  if (area) selected = engine::Ref<mobs::MobSpawnerArea>(area);
}

void BotMobsSpawner::ResetNearestFittedSpawner(int level) const {
  const engine::Vector3 position = bot_->transform().position();
  if (!mobs::MobSpawnerArea::ResetNearestFittedAreaForBots(position, level)) {
    mobs::MobSpawnerArea::ResetNearestFittedAreaForBots(position, level + 1);
  }
}

bool BotMobsSpawner::IsMobSpawnAreaActive() const {
  const mobs::MobSpawnerArea* area = currentArea_.get();
  return area && area->IsAreaActive() && !area->isResting();
}

bool BotMobsSpawner::IsInArea() const {
  const mobs::MobSpawnerArea* area = currentArea_.get();
  return area && area->IsInArea(bot_->transform().position());
}

}  // namespace bots
