#pragma once
#include "engine/Ref.h"
#include "src/net/connection/PhotonCallbacks.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// Over a run while its room connection is down: from the disconnect until a room is joined again.
class ReconnectingPanel final : public net::PhotonCallbacks {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDisconnectedFromPhoton() override;
  void OnJoinedRoom() override;
  float alpha() const;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace ui
