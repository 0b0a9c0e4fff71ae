#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
class CardsDataBase;
struct CardsEndLoadEventArgs;
struct OpenCardsEventArgs;
}  // namespace core
namespace engine {
class CanvasGroup;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;
class WidgetTable;
}  // namespace engine

namespace heroes {

class CardObjectController;

// One atlas tab's grid: a card view ("AtlasCard") per card of its database, in order, under the
// content "Viewport/Content" of the scroll view "Viewport", each registered with the window's pad under this grid's tab. In
// the hub it fills as it starts, elsewhere once the atlas has loaded; opened cards refresh it.
class CardsPanelController final : public engine::Component {
 public:
  static constexpr const char* kCardTemplate = "AtlasCard";

  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override { subs_.Clear(); }

  // Before the first refresh: the cards shown (the database outlives the grid) and their kind's
  // store prefix.
  void Setup(const core::CardsDataBase& cardDb, std::string prefix);
  // The row length of the grid, which the pad steps rows by; the cells fit it from the next frame.
  void SetCardsInRow(int cardsInRow);

  // Makes the views on the first call, then only refreshes them.
  void UpdateCards();

  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }
  engine::ScrollRect* scrollRect() const { return scrollRect_.get(); }
  const std::vector<engine::Ref<CardObjectController>>& curCards() const { return curCards_; }

 private:
  void OnCardsLoad(core::CardsEndLoadEventArgs* const& args);
  void OnCardOpen(core::OpenCardsEventArgs* const& args);
  void CreateCards();
  // Cells as wide as a row of the viewport allows, up to their authored size.
  void FitCells();

  const core::CardsDataBase* cardDb_ = nullptr;
  std::string prefix_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::RectTransform> viewport_;
  engine::Ref<engine::RectTransform> content_;
  engine::Ref<engine::ScrollRect> scrollRect_;
  engine::Ref<engine::GridLayoutGroup> grid_;
  engine::Vector2 authoredCell_{100, 100};
  float fittedWidth_ = -1;
  std::vector<engine::Ref<CardObjectController>> curCards_;
  core::Subscriptions subs_;
};

}  // namespace heroes
