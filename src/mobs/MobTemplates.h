#pragma once
#include <string_view>
#include <vector>

#include "engine/FieldTable.h"
#include "src/mobs/MobTemplate.h"

namespace mobs {

// The mob kinds' template values (data/mobs/MobTemplates.json).
struct MobTemplates {
  std::vector<MobTemplate> templates;

  // A file that can't be read is logged and leaves the defaults for every kind.
  static const MobTemplates& Get();
  // That kind's values; a kind without an entry gets the defaults under its name.
  MobTemplate Find(std::string_view mob) const;

  static constexpr auto Fields() { return engine::FieldTable{engine::Req("templates", &MobTemplates::templates)}; }
};

}  // namespace mobs
