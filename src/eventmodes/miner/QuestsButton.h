#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class WidgetTable;
}
namespace ui {
class TabNotification;
}

namespace eventmodes::miner {

struct EventData;

// The miner panel's quests button; its badge counts the claimable quests and a due daily gift.
class QuestsButton final : public engine::Component {
 public:
  static constexpr const char* kLayout = "QuestsButton";

  static void BindWidgets(engine::WidgetTable& t);

  void UpdateNotification(const EventData& data);

  std::function<void()> OnButtonClicked;

 private:
  void OnClicked();

  engine::Ref<ui::TabNotification> notification_;
};

}  // namespace eventmodes::miner
