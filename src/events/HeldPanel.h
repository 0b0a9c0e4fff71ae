#pragma once
#include <memory>

#include "engine/Ref.h"

namespace events {

struct GameEventChallengeData;

// What a panel's server reply needs to find it: the panel, and the event the call was made for.
// The reply's handler runs only while both still stand, so a reply for an event the panel has
// since left is dropped.
template <class Panel>
struct HeldPanel {
  engine::Ref<Panel> panel;
  std::shared_ptr<GameEventChallengeData> event;

  static HeldPanel Of(Panel& p) { return {engine::Ref<Panel>(&p), p.eventData()}; }
  Panel* operator()() const { return panel && panel->eventData() == event ? panel.get() : nullptr; }
};

}  // namespace events
