#pragma once
#include <string>

#include "engine/DateTime.h"
#include "src/events/GameEvent.h"

namespace core {
struct Chest;
}

namespace events {

// A unique-chest game event: the chest the shop sells for its days and the event's artwork.
struct GameEventChestData : GameEvent {
  int eventNumber = 0;
  std::string eventDiscription;
  std::string shopSlotDescription;  // a term with one placeholder
  int descriptionXPos = 0;
  std::string eventBg;
  std::string shopSlotBg;
  std::string buttonIcon;
  std::string chestSmallIcon;
  std::string coinIcon;
  std::string mainMenuBg;
  std::string animatedBg;
  const core::Chest* chestConfig = nullptr;

  // Against the local clock: zero before the start, negative once the event is over.
  engine::TimeSpan GetTimeLeft() const;
  bool IsAvailable() const { return GetTimeLeft() > engine::TimeSpan::Zero; }
};

}  // namespace events
