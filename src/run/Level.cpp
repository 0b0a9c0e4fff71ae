#include "src/run/Level.h"

#include "engine/Singleton.h"
#include "src/dungeon/build/LevelBuildDirector.h"

namespace run {

int Level::GetRoomNumber() {
  const dungeon::LevelBuildDirector* director = engine::Singleton<dungeon::LevelBuildDirector>::Get();
  return director ? director->currLevel() : 0;
}

}  // namespace run
