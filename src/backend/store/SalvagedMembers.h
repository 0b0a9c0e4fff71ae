#pragma once
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace backend {

// The members of a JSON object text that may be damaged, read one by one: the member where the
// damage starts is lost with everything after it, the members before it are kept.
struct SalvagedMembers {
  static SalvagedMembers Read(std::string_view text);

  engine::Json members = engine::Json::object();
  std::string damage;  // why reading stopped early; empty when the text is one whole object
};

}  // namespace backend
