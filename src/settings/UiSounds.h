#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"
#include "engine/audio/AudioItem.h"

namespace settings {

// The sounds of the audio catalogue (data/audio/UiSounds.json): buttons, tabs and windows, the
// mobs, bosses and skills play them by name, and the levels' music tracks are among them.
struct UiSounds {
  std::vector<engine::AudioItem> items;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("items", &UiSounds::items)}; }

  // Adds them to the current client's audio manager; an unreadable file is logged and adds none.
  static void AddToCatalogue();
};

}  // namespace settings
