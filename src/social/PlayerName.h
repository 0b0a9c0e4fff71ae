#pragma once
#include <string>

namespace social {

class PlayerName {
 public:
  // The store's "PlayerName".
  static std::string GetName();
};

}  // namespace social
