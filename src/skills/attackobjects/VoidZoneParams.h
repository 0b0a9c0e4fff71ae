#pragma once
#include <string>

namespace skills {

// The zone a lobbed bomb leaves where it lands.
struct VoidZoneParams {
  std::string templateName;
  int damage = 0;
  // Seconds between two hits.
  float delay = 1;
  float duration = 0;
  // 0 keeps the zone template's radius.
  float radius = 0;
};

}  // namespace skills
