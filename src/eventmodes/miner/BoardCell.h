#pragma once
#include "engine/Component.h"

namespace eventmodes::miner {

// One breakable cell of the board; the board's ray finds its number here.
class BoardCell final : public engine::Component {
 public:
  void SetNumber(int number) { number_ = number; }
  int GetNumber() const { return number_; }

 private:
  int number_ = 0;
};

}  // namespace eventmodes::miner
