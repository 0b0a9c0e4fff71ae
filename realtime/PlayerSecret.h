#pragma once
#include <string>

namespace realtime {

// The proof a player gives, on a later connection, that a room slot of its user id is its own: the
// server hands one out on the first hello of a connection and the client presents it on the next.
std::string NewPlayerSecret();
// Whether text has the form NewPlayerSecret gives (32 lowercase hex digits).
bool IsPlayerSecret(const std::string& text);

}  // namespace realtime
