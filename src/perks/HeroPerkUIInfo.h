#pragma once
#include <string>

namespace perks {

// One entry of the hero perks list: its icon, name and description terms, and whether it is rare.
struct HeroPerkUIInfo {
  std::string icon;
  std::string name;
  std::string description;
  bool isRare = false;
};

}  // namespace perks
