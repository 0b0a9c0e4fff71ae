#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct TalantDefinition;
}
namespace engine {
class CanvasGroup;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace heroes {

class FreePointsUIController;
class TalantItemController;

// The talents screen of the menu's screens line: a cell for every talent of the map that is not
// a scheme or a tome, the free points, the count of levels that can be learned now, the button of
// the schemes window and the random talent shop.
class TalantsPanelController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  // The bottom bar's talents tab was chosen: the screen shows and the cells refresh.
  void OnShow();
  // Another tab was chosen: hidden while the line shows another screen.
  void Hide();
  bool shown() const;

  void UpdateView();
  bool IsAllTalentsBought() const;
  int GetNotBoughtTalentsSlotsCount() const;
  // The smaller of the free points and the levels not yet learned.
  int GetCanBoughtTalentsCount() const;
  bool CanBuyTalents() const;
  void UpdateFreePointsUI();

  const std::vector<TalantItemController*>& talents() const { return talents_; }

 private:
  void OnTalantItembought(const core::TalantDefinition* const& talant);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> currPoints_;
  engine::Ref<engine::Transform> content_;
  engine::Ref<FreePointsUIController> freePointsUI_;
  std::vector<TalantItemController*> talents_;
  core::Subscriptions subs_;
};

}  // namespace heroes
