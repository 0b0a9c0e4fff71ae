#pragma once
#include <string>

namespace backend {

// A device or platform id alone logs into its account: logs and names seen outside the login get
// this stable fingerprint of it (eight hex digits), never the id.
std::string IdFingerprint(const std::string& id);

}  // namespace backend
