#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct GoldTakeEventArgs {
  GoldTakeEventArgs(int val_, int id_)
      : val(val_), id(id_) {}
  int val;
  int id;
};
struct GoldTakeEvent final : GlobalEvent<GoldTakeEventArgs*> {};

}  // namespace core
