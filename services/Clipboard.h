#pragma once
#include <string>

namespace services {

// The system clipboard, as a stand-in that keeps the last copied text.
class Clipboard {
 public:
  static Clipboard& Get();
  void Copy(std::string text) { text_ = std::move(text); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace services
