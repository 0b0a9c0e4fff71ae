#pragma once

namespace engine {
class DataReader;
}

namespace player {

enum class MobTag {
  spider, golem, golemOneHand, wasp, mushroom, ghost, cobold, crab, flower, statue, barrel, ent, bug, necro_ghost,
  ice_golem, none, elf_mage, evil_book, slime, bird, scarecrow, sandWizard, ghost_king, werewolf,
};

// Authored by member name; an unknown name fails the file.
MobTag ReadMobTag(const engine::DataReader& value);

}  // namespace player
