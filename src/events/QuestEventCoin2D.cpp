/*
 * Counts coins in the air across all instances, so that the one bringing the count to zero also
 * announces the end of the flight.
 */
#include "src/events/QuestEventCoin2D.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/QuestEventCoinEvents.h"

namespace events {
namespace {
struct CoinsInFlight {
  int count = 0;
};
CoinsInFlight& Flying() { return engine::ClientStatic<CoinsInFlight>(); }
}  // namespace

void QuestEventCoin2D::Prepare(float value, const std::string& picture) {
  value_ = value;
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->set_sprite(picture);
  ++Flying().count;
}

int QuestEventCoin2D::inFlight() { return Flying().count; }

void QuestEventCoin2D::Arrive() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<OnQuestEventCoin2DFlyEndEvent>().Publish(value_);
  // With two coins the count goes 2, 1, 0 and only the second passes; each Prepare needs one
  // Arrive.
  if (--Flying().count > 0) return;
  Flying().count = 0;
  bus.GetEvent<OnLastQuestEventCoin2DAnimationEndEvent>().Publish();
}

}  // namespace events
