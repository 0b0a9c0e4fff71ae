#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// Client text made safe for one log line: printable ASCII stays, a backslash doubles, every other
// byte shows as an escape (\n, \r, \t, \xHH), so no line break, terminal escape or invisible
// character passes through. Text past maxBytes is cut, with the size it had.
std::string LogText(std::string_view text, std::size_t maxBytes = 64);

}  // namespace server
