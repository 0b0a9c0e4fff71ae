#pragma once
#include <cstdint>

namespace skills {

// The kind of slot a spell belongs in. The skill controller's slot indices number differently for
// the ultimate and the passives.
enum class SpellSlot : std::int32_t { main = 0, advance = 1, support = 2, passive = 3, ultimate = 4, item = 5 };

}  // namespace skills
