#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class InputField;
}

namespace backend {

// A name entry: takes the typed name as the realtime player's name and goes on to the hero choice.
class LoginPanelController : public engine::Component {
 public:
  void GetLogin();

 private:
  engine::Ref<engine::InputField> inputField_;
};

}  // namespace backend
