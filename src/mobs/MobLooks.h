#pragma once
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/mobs/MobLook.h"

namespace mobs {

// The stand-in figures of the mob kinds (data/mobs/MobLooks.json); bosses stand bossScale times
// larger than their look.
struct MobLooks {
  std::vector<MobLook> looks;
  float bossScale = 2.0f;

  static const MobLooks& Get();
  // The look of that template; a kind without one gets the default look under its name.
  MobLook Find(std::string_view mob) const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("looks", &MobLooks::looks),
        engine::Opt("bossScale", &MobLooks::bossScale),
    };
  }
};

}  // namespace mobs
