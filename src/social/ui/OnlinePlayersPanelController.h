#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "src/social/FriendListController.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
class WidgetTable;
}  // namespace engine
namespace ui {
class WindowUIAnimation;
}

namespace social {

class FriendPanelController;
class OnlinePlayerElementController;
class OnlinePlayersWindowGamepadController;

// The hub's window from which the party leader picks a store friend to invite: friends playing
// this application first, then the offline ones; a friend in the hub party reads "In party". The
// friends panel feeds it each refresh; a chosen name goes back to the caller with its slot id,
// the window itself sends nothing.
class OnlinePlayersPanelController final : public engine::Component,
                                           public engine::IPointerExitHandler,
                                           public engine::IPointerEnterHandler {
 public:
  static constexpr float kHideTime = 0.4f;
  static constexpr const char* kEntryTemplate = "OnlinePlayerElement";

  static void BindWidgets(engine::WidgetTable& t);
  // The scene's window, or none.
  static OnlinePlayersPanelController* Get();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsOpen() const { return isOpen_; }
  void Show();
  void Hide();
  // Held for the next choice while the window is open; ignored while it is closed.
  void GetPlayerName(std::function<void(int slotId, const std::string& name)> callback, int slotId);
  const std::vector<OnlinePlayerElementController*>& GetOnlinePlayers() const { return playersElements_; }

  // The friends panel's refresh; null when it has no presence map.
  void Refresh(const FriendListController::Presence* onlinePlayers);

  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;

  int slotId() const { return slotId_; }
  bool noOnlineTextShown() const;

 private:
  void ClearList();
  OnlinePlayerElementController* AddEntry(const std::string& name);
  void OnPlayerSelected(const std::string& name);
  void StopListening();
  engine::Routine WatchOutsideClicks();

  engine::Ref<engine::CanvasGroup> window_;
  engine::Ref<engine::RectTransform> frame_;
  engine::Ref<engine::Transform> playersPanelTransform_;
  engine::Ref<engine::GameObject> noOnlineText_;
  engine::Ref<OnlinePlayersWindowGamepadController> gamepadController_;
  engine::Ref<ui::WindowUIAnimation> animation_;
  engine::Ref<FriendPanelController> friendPanel_;
  std::uint64_t refreshListener_ = 0;
  std::function<void(int, const std::string&)> onPlayerSelected_;
  int slotId_ = -1;
  bool isPointerInside_ = false;
  bool isOpen_ = false;
  std::vector<OnlinePlayerElementController*> playersElements_;
  engine::Coroutine outsideClicks_;
};

}  // namespace social
