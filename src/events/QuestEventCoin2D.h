#pragma once
#include <string>

#include "src/shop/FlyingIcon.h"

namespace events {

// A flying coin of the quests event, showing the event's picture and carrying a fractional value;
// on landing it publishes OnQuestEventCoin2DFlyEndEvent, and when no other such coin is in the air,
// OnLastQuestEventCoin2DAnimationEndEvent.
class QuestEventCoin2D final : public shop::FlyingIcon {
 public:
  // Before Run: the value it reports and the picture it shows; it counts as in the air from here.
  void Prepare(float value, const std::string& picture);
  static int inFlight();

 protected:
  void Arrive() override;

 private:
  float value_ = 0;
};

}  // namespace events
