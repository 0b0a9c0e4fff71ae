#include "src/backend/rpc/RpcText.h"

namespace backend {

std::string WriteRpcText(const engine::Json& value) {
  const std::string ascii = value.dump(-1, ' ', true, engine::Json::error_handler_t::replace);
  // The writer leaves DEL as it is; it can only occur inside a string.
  if (ascii.find('\x7f') == std::string::npos) return ascii;
  std::string text;
  text.reserve(ascii.size() + 8);
  for (char c : ascii) {
    if (c == '\x7f') {
      text += "\\u007f";
    } else {
      text += c;
    }
  }
  return text;
}

engine::Json ReadRpcText(std::string_view text) {
  return engine::Json::parse(text.begin(), text.end(), nullptr, false);
}

std::string RpcIdText(const engine::Json& id) {
  if (id.is_string()) return id.get<std::string>();
  if (id.is_null()) return {};
  return id.dump();
}

}  // namespace backend
