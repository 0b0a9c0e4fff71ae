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
  static constexpr const char* NETPREFS_KEY_POSTFIX_IS_INTRODUCED = "IsIntoduced_";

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
  std::string chestConfigPath;           // as configured, for a later look-up
  const core::Chest* chestConfig = nullptr;  // none when no chest asset is at the path

  // Against the local clock: zero before the start, negative once the event is over.
  engine::TimeSpan GetTimeLeft() const;
  bool IsAvailable() const { return GetTimeLeft() > engine::TimeSpan::Zero; }

  // The server-synced flag that the introduction has started, per event.
  std::string IsIntroducedKey() const;
  bool GetIsIntroduced() const;
  void SetIsIntroduced(bool introduced) const;

  // The chest asset a resource path names ("Chests/EventChest" or "EventChest"); none without one.
  static const core::Chest* FindChest(const std::string& path);
};

}  // namespace events
