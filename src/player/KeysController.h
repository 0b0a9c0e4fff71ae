#pragma once

namespace player {

// The keys the player finds in runs, held on the device ("Keys") until a chest spends them.
class KeysController {
 public:
  static constexpr const char* kKeysSetting = "Keys";

  static int GetAllKeys();
  // Stores the count and announces it.
  static void SetAllKeys(int val);
  static void AddKey() { AddKeys(1); }
  // Nothing for a count below 1.
  static void AddKeys(int count);
};

}  // namespace player
