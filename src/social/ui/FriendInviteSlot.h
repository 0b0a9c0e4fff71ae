#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

struct FriendData;
class FriendsInvites;

// A row of the sent friend requests: the addressee's picture and name and the withdraw button.
class FriendInviteSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Fill(const std::string& id, const FriendData& data, FriendsInvites& owner);
  const std::string& GetID() const { return id_; }
  engine::Text* friendName() const { return friendName_.get(); }

 private:
  void Withdraw();

  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> friendName_;
  engine::Ref<FriendsInvites> owner_;
  std::string id_;
};

}  // namespace social
