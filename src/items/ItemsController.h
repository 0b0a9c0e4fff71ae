#pragma once

namespace items {

// The player's owned items; this least form holds the ingot balance only.
class ItemsController {
 public:
  int itemResource = 0;  // ingots
};

}  // namespace items
