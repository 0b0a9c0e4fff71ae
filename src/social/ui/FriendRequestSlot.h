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

// A row of the incoming friend requests: the requester's picture and name, accept and decline.
class FriendRequestSlot final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Fill(const std::string& id, const FriendData& data);
  const std::string& GetID() const { return id_; }
  engine::Text* friendName() const { return friendName_.get(); }

 private:
  void Accept();
  void Decline();

  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> friendName_;
  std::string id_;
};

}  // namespace social
