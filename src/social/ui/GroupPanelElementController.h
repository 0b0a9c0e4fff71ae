#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "src/ui/widgets/ContectMenuItemDescription.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class WidgetTable;
}  // namespace engine
namespace net {
class PlayersGroupController;
}

namespace social {

// One player of the hub party panel: the own element or a member slot's. Hover shows the name
// tooltip; a right press opens the player's context menu.
class GroupPanelElementController final : public engine::Component,
                                          public engine::IPointerDownHandler,
                                          public engine::IPointerEnterHandler,
                                          public engine::IPointerExitHandler {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // No icon keeps the current picture.
  void SetPlayerElement(const std::optional<std::string>& icon, const std::string& playerName, bool isMyElement);
  void ResetPlayerElement();
  void Show();
  void Hide();
  void SetIcon(const std::string& sprite);
  bool IsActive() const { return isActive_; }

  std::vector<ui::ContectMenuItemDescription> FillContexMenuItems();
  std::vector<ui::ContectMenuItemDescription> FillMyMenuList();
  std::vector<ui::ContectMenuItemDescription> FillOtherMenuList();
  static std::string GetItemLocalization(const std::string& term);

  void SendMessage() {}
  void AddFriend();
  void KickPlayer();
  void LeaveFromGroup();

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  const std::string& playerName() const { return playerName_; }
  bool isMyElement() const { return isMyElement_; }
  engine::Image* elementImage() const { return elementImage_.get(); }
  engine::Text* playerNameText() const { return playerNameText_.get(); }
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }

 private:
  engine::Ref<engine::Image> elementImage_;
  engine::Ref<engine::Text> playerNameText_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<net::PlayersGroupController> groupController_;
  std::string playerName_;
  bool isMyElement_ = false;
  bool isActive_ = false;
  bool useTooltip_ = true;
  // Set while the element shows a player, so a refilled element never runs one twice.
  std::function<void()> kickAction_;
  std::function<void()> sendMessageAction_;
  std::function<void()> addFriendAction_;
  std::function<void()> leaveAction_;
  std::string leaveGroupLocalizeKey_ = "tkLeaveGroup";
  std::string sendMessageLocalizeKey_ = "tkSendMessage";
  std::string addFriendLocalizeKey_ = "tkAddFriend";
  std::string kickPlayerLocalizeKey_ = "tkKickPlayer";
};

// The one name tooltip of the hub party panel.
class GroupPanelPlayerTooltip final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static GroupPanelPlayerTooltip* Get();

  void Awake() override;
  // Does nothing while a tooltip is shown.
  void ShowTooltip(const std::string& text, const engine::Vector3& position);
  void HideTooltip();

  bool isEnable() const { return isEnable_; }
  engine::Text* tooltipText() const { return tooltipText_.get(); }

 private:
  engine::Ref<engine::GameObject> backPanel_;
  engine::Ref<engine::Text> tooltipText_;
  bool isEnable_ = false;
};

}  // namespace social
