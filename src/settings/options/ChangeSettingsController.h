#pragma once
#include "engine/Component.h"

namespace settings {

// On the options panel's object: turns its language and quality changes into bus events.
class ChangeSettingsController final : public engine::Component {
 public:
  void Start() override;

 private:
  void LanguageChange();
  void QualityChange();
};

}  // namespace settings
