#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class WidgetTable;
}  // namespace engine

namespace offers {

class DailyOfferSlot;

// The shop's daily deals section: six slots filled with the deals not yet taken, in order, the
// countdown to the next deals and the refresh-for-an-advertisement button.
class DailyOffersPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;

  void UpdateUI();
  void UpdateSlots();
  void OnRefreshClick();

  const std::vector<DailyOfferSlot*>& slots() const { return slots_; }
  bool refreshAvailable() const;

 private:
  void StartTimer();
  engine::Routine UpdateTimer();

  engine::Ref<engine::Text> timerText_;
  engine::Ref<engine::GameObject> refreshButton_;
  engine::Ref<engine::GameObject> greyRefreshButton_;
  engine::Ref<engine::Transform> slotsContent_;
  std::vector<DailyOfferSlot*> slots_;
  engine::Coroutine timer_;
  core::Subscriptions subs_;
};

}  // namespace offers
