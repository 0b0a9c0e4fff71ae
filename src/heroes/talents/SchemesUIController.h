#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class CanvasGroup;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class CounterUI;
class SchemesGamepadController;
}  // namespace ui

namespace heroes {

class SchemeUIController;

// One tab of the schemes window: a cell for every scheme (or every tome) of the talent map,
// bought ones first, then open ones, then closed ones, and the tab's count of open ones not bought.
class SchemesUIController final : public engine::Component {
 public:
  // After a purchase the grid waits this long before the bought cell moves up.
  static constexpr float kSortDelay = 0.75f;

  static void BindWidgets(engine::WidgetTable& t);

  // Before the grid starts: which collection it shows, its terms (the header of a closed cell and
  // the opening words of an open scheme), its tab's counter and the window's pad (either may be null).
  void Setup(bool isSchemes, std::string closeItemDescription, std::string openItemDescription, ui::CounterUI* counterUI,
             ui::SchemesGamepadController* gamepadController);
  // The talents of this tab, in order; read before the grid starts.
  void set_schemeMap(std::vector<const core::TalantDefinition*> talants) { schemeMap_ = std::move(talants); }

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void Show();
  void Hide();
  bool shown() const;
  // Every cell's state again, re-sorted, and the counter.
  void Refresh();

  int GetOpenSchemesCount() const;
  void UpdateCounter();
  void OnSchemePurchase();
  void OnBuyTalant(const core::TalantDefinition* const& talant);
  // Bought, then open, then closed, each in the given order; the children follow.
  void Sort(const std::vector<SchemeUIController*>& cells);
  void ClearPanel();

  bool isSchemes() const { return isSchemes_; }
  const std::vector<const core::TalantDefinition*>& schemeMap() const { return schemeMap_; }
  const std::vector<SchemeUIController*>& schemeCards() const { return schemeCards_; }

 private:
  void BuildCells();
  engine::Routine SortLater();

  bool isSchemes_ = true;
  std::string closeItemDescription_;
  std::string openItemDescription_;
  std::vector<const core::TalantDefinition*> schemeMap_;
  engine::Ref<engine::Transform> schemesPanel_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<ui::CounterUI> counterUI_;
  engine::Ref<ui::SchemesGamepadController> gamepadController_;
  std::vector<SchemeUIController*> schemeCards_;
  engine::Coroutine sorting_;
  core::Subscriptions subs_;
};

}  // namespace heroes
