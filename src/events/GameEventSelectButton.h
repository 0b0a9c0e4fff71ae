#pragma once
#include "engine/Component.h"

namespace events {

// An entry of the events list; the list refreshes its entries without knowing their kinds.
class GameEventSelectButton : public engine::Component {
 public:
  // What the entry shows of the player's state in its event (for the ticket events, the counts the
  // event server holds).
  virtual void UpdateSlots() {}
  // The locked or unlocked look after a mode unlock.
  virtual void UpdateUnlockState() {}
};

}  // namespace events
