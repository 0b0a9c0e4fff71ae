#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {

// Shows its term's translation in the Text on its object, again whenever texts re-localise.
class LocalizedText : public Component {
 public:
  const std::string& term() const { return term_; }
  // Sets the term and translates at once.
  void SetTerm(std::string term);
  void OnLocalize();

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string term_;
  std::uint64_t subscription_ = 0;
};

}  // namespace engine
