#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// The loading screen's body: a connecting state that turns into the loading state once the client
// is in a realtime room.
class LoadingPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // In a room: the loading state at once. Otherwise the connecting state until the client is in one.
  void ShowConnecting();
  void ShowLoading();
  bool isLoadingShown() const;
  bool isConnectingShown() const;

 private:
  engine::Routine WaitForRoom();

  engine::Ref<engine::CanvasGroup> connecting_;
  engine::Ref<engine::CanvasGroup> loading_;
};

}  // namespace ui
