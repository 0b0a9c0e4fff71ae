#pragma once
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class LocalizedText;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

class FriendSelectingController;

// One store friend in the online players window: the name as the store gives it, whether the
// friend is online, already in the party or offline, and a click that offers the name to the window.
class OnlinePlayerElementController final : public engine::Component {
 public:
  enum class Status { offline = 0, online = 1, inParty = 2 };
  static constexpr const char* kOnlineTerm = "tkOnline";
  static constexpr const char* kOfflineTerm = "tkOffline";
  static constexpr const char* kInPartyTerm = "tkInGroup";

  static void BindWidgets(engine::WidgetTable& t);

  void Set(const std::string& name, std::function<void(const std::string&)> onPlayerSelect);
  // Drops the click's callback.
  void Reset() { onPlayerSelect_ = nullptr; }
  void SelectPlayer();
  void HighlightPlayer();
  void RemoveHighlighting();
  void SetOnlineStatus();
  void SetOfflineStatus();
  void SetInPartyStatus();

  const std::string& GetName() const { return playerName_; }
  Status status() const { return status_; }
  bool IsOnline() const { return status_ != Status::offline; }
  bool IsInParty() const { return status_ == Status::inParty; }
  bool highlighted() const;
  // The shown status term and whether the ready picture shows.
  const std::string& statusTerm() const { return statusTerm_; }
  bool readyShown() const;

 private:
  void ShowStatus(Status status, const char* term, engine::Color color, bool ready);

  engine::Ref<engine::Text> playerNameText_;
  engine::Ref<engine::Text> statusText_;
  engine::Ref<engine::LocalizedText> statusLoc_;
  engine::Ref<engine::CanvasGroup> readyImgCnvsGrp_;
  engine::Ref<FriendSelectingController> friendSelectingController_;
  engine::Color onlineColor_{0.36f, 0.85f, 0.42f, 1.0f};
  engine::Color offlineColor_{0.54f, 0.61f, 0.70f, 1.0f};
  Status status_ = Status::offline;
  std::string statusTerm_ = kOfflineTerm;
  std::function<void(const std::string&)> onPlayerSelect_;
  std::string playerName_;
};

}  // namespace social
