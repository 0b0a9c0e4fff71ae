#pragma once
#include <string>

namespace server {

// 32 lowercase hex characters from the system's cryptographic generator; ids and secrets alike.
std::string RandomToken();

}  // namespace server
