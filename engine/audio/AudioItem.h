#pragma once
#include <string>

#include "engine/FieldTable.h"

namespace engine {

// A named sound of the catalogue: its primary clip's length in seconds, its category and its
// authored volume and fade times.
struct AudioItem {
  std::string name;
  std::string category = "sounds";
  float clipLength = 1;
  float volume = 1;
  float fadeInTime = 0;
  float fadeOutTime = 0;
  bool loop = false;

  static constexpr auto Fields() {
    return FieldTable{Req("name", &AudioItem::name),           Opt("category", &AudioItem::category),
                      Opt("clipLength", &AudioItem::clipLength), Opt("volume", &AudioItem::volume),
                      Opt("fadeInTime", &AudioItem::fadeInTime), Opt("fadeOutTime", &AudioItem::fadeOutTime),
                      Opt("loop", &AudioItem::loop)};
  }
};

}  // namespace engine
