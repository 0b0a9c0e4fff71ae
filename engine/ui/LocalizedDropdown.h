#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Keeps the texts of the Dropdown on its object translated: option i shows the translation of
// term i, again whenever texts re-localise. Options beyond the terms are left as they are.
class LocalizedDropdown : public Component {
 public:
  std::vector<std::string>& terms() { return terms_; }
  void OnLocalize();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::string> terms_;
  std::uint64_t subscription_ = 0;
};

}  // namespace engine
