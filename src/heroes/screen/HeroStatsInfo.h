#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace heroes {

class HeroStatRow;

// The full stat sheet of the current hero with the items it wears, opened from the hero window.
class HeroStatsInfo final : public engine::Component {
 public:
  static constexpr int kRows = 10;

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const;
  const std::vector<HeroStatRow*>& rows() const { return rows_; }
  int curRowNumber() const { return curRowNumber_; }

 private:
  void OnHeroInfoButtonClick();
  void FillStats();
  void AddRow(std::string_view term, const std::string& value);
  void OnCloseClick();
  void OnLanguageChange();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  std::vector<HeroStatRow*> rows_;  // the layout's, which lives as long as the sheet
  int curRowNumber_ = 0;
  core::Subscriptions subs_;
};

}  // namespace heroes
