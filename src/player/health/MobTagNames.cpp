/*
 * Turns an authored tag name into its MobTag through a table of names.
 */
#include <array>
#include <string_view>

#include "src/core/data/EnumNames.h"
#include "src/player/health/MobTag.h"

namespace player {

MobTag ReadMobTag(const engine::DataReader& value) {
  // The names stand in the enum's own order, spider at 0 to werewolf at 23, so a new tag goes at
  // the same place in both.
  static constexpr std::array<std::string_view, 24> kNames{
      "spider", "golem",       "golemOneHand", "wasp",      "mushroom", "ghost",     "cobold",     "crab",
      "flower", "statue",      "barrel",       "ent",       "bug",      "necro_ghost", "ice_golem", "none",
      "elf_mage", "evil_book", "slime",        "bird",      "scarecrow", "sandWizard", "ghost_king", "werewolf"};
  return core::ReadEnumByName<MobTag>(value, kNames);
}

}  // namespace player
