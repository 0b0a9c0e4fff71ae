#pragma once
#include <string>

namespace backend {

// The running game's "major.minor.patch" version.
class GameVersion {
 public:
  static std::string Get();
  // The version that room names, invites and the TCP switch compare; no fake version is ever set,
  // so it is the same text as Get.
  static std::string GetFake();
};

}  // namespace backend
