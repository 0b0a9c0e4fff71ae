#include "src/dungeon/objects/ChestLevel.h"

namespace dungeon {

void ChestLevel::SetAsOpened() { isOpened_ = true; }

}  // namespace dungeon
