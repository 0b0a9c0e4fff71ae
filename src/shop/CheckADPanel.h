#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace shop {

// The rewarded-ad overlay, kept across scenes over every screen: waiting, or "try later" for 2 s.
class CheckADPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void ShoWaitingPanel();
  void Hide();
  void ShowTryLaterPanel();
  bool waitingShown() const;
  bool tryLaterShown() const;

  void Awake() override;

 private:
  engine::Routine TryLater();
  void Show(bool waiting);

  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<engine::GameObject> waiting_;
  engine::Ref<engine::GameObject> tryAgain_;
};

}  // namespace shop
