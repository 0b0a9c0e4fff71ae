#pragma once
#include <cstdint>

#include "engine/Component.h"

namespace dungeon {

// A chest the level's interactables put on one of its numbered points. The local hero stands at it
// to open it; the level chest panel offers its reward and the chest stays open once it is taken.
class ChestLevel final : public engine::Component {
 public:
  std::int32_t pointNumber() const { return pointNumber_; }
  // Written by the level's interactables when they place the chest.
  void SetPointNumber(std::int32_t pointNumber) { pointNumber_ = pointNumber; }
  // A chest restored as already opened: shown open, nothing left to use.
  void SetAsOpened();
  bool isOpened() const { return isOpened_; }

 private:
  std::int32_t pointNumber_ = -1;
  bool isOpened_ = false;
};

}  // namespace dungeon
