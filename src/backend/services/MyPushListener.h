#pragma once
#include "services/PushSdk.h"

namespace backend {

// The push listener handed to the SDK: every notification is only logged.
class MyPushListener {
 public:
  static services::PushSdk::Listener Create();
};

}  // namespace backend
