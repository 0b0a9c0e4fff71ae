#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class LocalizedText;
class WidgetTable;
}

namespace ui {

// The end panel's word on a won run, which depends on the difficulty played.
class WinWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // One term for each difficulty, in the difficulty table's order.
  void SetEndTextTKs(std::vector<std::string> terms) { endTextTKs_ = std::move(terms); }

  void Awake() override;

  // Hidden until then (its layout starts it at alpha 0). A difficulty without a term keeps the
  // text it has, logged.
  void Show();
  bool isShown() const;
  const std::string& endTextTerm() const;

 private:
  void TakeGroup();

  std::vector<std::string> endTextTKs_;
  engine::Ref<engine::LocalizedText> endTextLocalize_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace ui
