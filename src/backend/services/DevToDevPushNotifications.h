#pragma once
#include "engine/Component.h"

namespace backend {

// Starts the analytics SDK's push messages; what arrives is only logged.
class DevToDevPushNotifications final : public engine::Component {
 public:
  void Init();
};

}  // namespace backend
