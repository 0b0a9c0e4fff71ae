#pragma once
#include <string>

namespace dungeon {

// The breakable props of the worlds' room themes, their broken versions, and the fall volume.
struct PropTemplates {
  // The two props of a world, named after its themes' prefix ("Crypt" of "CryptHall").
  static std::string Barrel(const std::string& world) { return world + "Barrel"; }
  static std::string Crate(const std::string& world) { return world + "Crate"; }
  static std::string Broken(const std::string& prop) { return prop + "Broken"; }

  // The world a room theme belongs to ("CryptCave" and "CryptHall": "Crypt"); empty for any other.
  static std::string WorldOfTheme(const std::string& theme);
  // A room theme of a world registers as the dressing that places that world's props in its room;
  // other names are left alone.
  static void RegisterTheme(const std::string& theme);
  static void RegisterFallVolume();
};

}  // namespace dungeon
