#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class WidgetTable;
}

namespace ui {

// One entry of the language list; its object is named after the localisation's language.
// Choosing another language than the current one stores it under "Language", makes it current
// (every text translates itself again) and publishes OnLanguageChangeEvent.
class ChooseLanguageButton final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  const std::string& language() const { return language_; }

  void Awake() override;

 private:
  void OnClick();

  std::string language_;
};

}  // namespace ui
