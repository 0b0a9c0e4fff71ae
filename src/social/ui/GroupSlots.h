#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class WidgetTable;
}

namespace social {

class GroupSlot;

// The two party places beside the play button: members first, then pending invitations, then an
// empty place to invite into.
class GroupSlots final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  GroupSlot* slot(int i) const { return (i == 0 ? slot1_ : slot2_).get(); }

 private:
  void Refresh();

  engine::Ref<GroupSlot> slot1_;
  engine::Ref<GroupSlot> slot2_;
  core::Subscriptions subs_;
};

}  // namespace social
