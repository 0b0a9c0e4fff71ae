#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace progression {

class QuestsPage;
struct QuestsConfig;

// The end-of-run pages of every quest that moved in the run, three a page, most advanced first,
// with page arrows and the count of completed quests.
class StatisticPanelQuests final : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.15f;
  static void BindWidgets(engine::WidgetTable& t);

  // Another definitions table than the shipped one.
  void set_questsConfig(const QuestsConfig& config) { questsConfig_ = &config; }

  void Awake() override;
  // Copies the run's quest progress to the server-synced store.
  static void SaveUpdatedQuests();
  // Builds the pages from the quests that moved, empties the run's update lists and returns the
  // number of pages (0 when nothing moved).
  int ShowQuests();
  void OnNextClick();
  void OnPrevClick();

  int pagesCount() const { return static_cast<int>(pages_.size()); }
  int curPage() const { return curPage_; }
  int completeQuests() const { return completeQuests_; }
  const QuestsPage& page(int i) const { return *pages_[static_cast<std::size_t>(i)]; }
  const engine::Text* pagesText() const { return pagesText_.get(); }

 private:
  void RefreshTexts();
  // One page's width: the pages strip's viewport.
  float MoveDistance() const;
  void Slide(float dx);

  const QuestsConfig* questsConfig_ = nullptr;
  engine::Ref<engine::RectTransform> rectTransformPages_;
  engine::Ref<engine::Text> pagesText_;
  engine::Ref<engine::Text> comleteQuestsText_;
  engine::Ref<ui::SButton> nextButton_;
  engine::Ref<ui::SButton> prevButton_;
  std::vector<engine::Ref<QuestsPage>> pages_;
  int curPage_ = 0;
  int completeQuests_ = 0;
};

}  // namespace progression
