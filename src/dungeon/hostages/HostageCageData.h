/*
 * Describes the cage settings as plain structs whose Fields tables tie each JSON key to a member.
 * The guards list is required, as are the name and both coordinates of an entry, while the two
 * delays are optional.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/FieldTable.h"

namespace engine {
class DataReader;
}

namespace dungeon {

// The hostage cage's guards and delays (data/dungeon/HostageCage.json).
struct HostageCageData {
  struct Guard {
    std::string guard;  // mob template
    // Only x and z are given, so the height has to come from the placing code.
    float x = 0.0f;     // spawn point beside the cage
    float z = 0.0f;

    static constexpr auto Fields() {
      return engine::FieldTable{
          engine::Req("guard", &Guard::guard),
          engine::Req("x", &Guard::x),
          engine::Req("z", &Guard::z),
      };
    }
  };

  float guardsSpawnDelay = 1.0f;
  float openCageDelay = 2.0f;
  std::vector<Guard> guards;

  static const HostageCageData& Get();
  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Opt("guardsSpawnDelay", &HostageCageData::guardsSpawnDelay),
        engine::Opt("openCageDelay", &HostageCageData::openCageDelay),
        engine::Req("guards", &HostageCageData::guards),
    };
  }
  void AfterRead(const engine::DataReader& reader) const;
};

}  // namespace dungeon
