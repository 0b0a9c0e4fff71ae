#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "services/DesktopStore.h"
#include "src/social/FriendListController.h"
#include "src/ui/widgets/ContectMenuItemDescription.h"

namespace engine {
class GameObject;
class Image;
class LocalizedText;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

// One store friend in the hub's friends panel: avatar, name and what the friend plays now. A press
// opens the context menu, which offers the party leader an invitation for a friend not in the party.
class FriendListLineController final : public engine::Component,
                                       public engine::IPointerEnterHandler,
                                       public engine::IPointerExitHandler,
                                       public engine::IPointerDownHandler {
 public:
  using GameStatus = FriendListController::GameStatus;
  static constexpr const char* kOnlineTerm = "tkOnline";
  static constexpr const char* kOfflineTerm = "tkOffline";
  static constexpr const char* kInGameTerm = "tkInGame";
  static constexpr const char* kInviteGroupTerm = "tkInvite";

  static void BindWidgets(engine::WidgetTable& t);

  void SetLine(const std::string& name, services::DesktopStore::UserId id, engine::Color onlineColor,
               engine::Color offlineColor, engine::Color inGameColor);
  // Online while the friend plays this application, in game while another one, else offline.
  // True when online.
  bool CheckFriendStatus();
  // Shows the friend's avatar once the store gave it.
  void ShowAvatar();
  void JoinToGroup();
  std::vector<ui::ContectMenuItemDescription> FillContexMenuItems();
  bool CheckPlayerInGroup() const;

  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerDown(engine::PointerEventData& data) override;

  const std::string& Friend() const { return friend_; }
  services::DesktopStore::UserId FriendSteamId() const { return friendSteamId_; }
  GameStatus status() const { return status_; }
  bool isOnline() const { return isOnline_; }
  const std::string& statusTerm() const { return statusTerm_; }

 private:
  engine::Ref<engine::Text> friendNameField_;
  engine::Ref<engine::Text> friendNetStatus_;
  engine::Ref<engine::LocalizedText> statusLoc_;
  engine::Ref<engine::GameObject> hightlight_;
  engine::Ref<engine::Image> avatar_;
  engine::Color onlineColor_;
  engine::Color offlineColor_;
  engine::Color inGameColor_;
  GameStatus status_ = GameStatus::unknown;
  bool isOnline_ = false;
  std::string statusTerm_ = kOfflineTerm;
  std::string friend_;
  services::DesktopStore::UserId friendSteamId_ = 0;
};

}  // namespace social
