#pragma once
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace social {

// One tab of the social screen: its page and the highlight of its tab button.
class SocialTab {
 public:
  void Bind(engine::GameObject* content, engine::GameObject* highlight);
  // Shows the page and the highlight, with the tab sound.
  void Open();
  void Close();
  bool isOpen() const;

 private:
  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::GameObject> highlight_;
};

}  // namespace social
