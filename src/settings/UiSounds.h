#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace settings {

// The interface's sounds of the audio catalogue (data/audio/UiSounds.json): buttons, tabs and
// windows play them by name.
struct UiSounds {
  struct Item {
    std::string name;
    std::string category = "sounds";
    float clipLength = 1;
    float volume = 1;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    static constexpr auto Fields() {
      return engine::FieldTable{engine::Req("name", &Item::name),           engine::Opt("category", &Item::category),
                                engine::Opt("clipLength", &Item::clipLength), engine::Opt("volume", &Item::volume),
                                engine::Opt("fadeInTime", &Item::fadeInTime), engine::Opt("fadeOutTime", &Item::fadeOutTime)};
    }
  };

  std::vector<Item> items;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("items", &UiSounds::items)}; }

  // Adds them to the current client's audio manager; an unreadable file is logged and adds none.
  static void AddToCatalogue();
};

}  // namespace settings
