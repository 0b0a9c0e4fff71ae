#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct OnRequestFinishedEventArgs {
  OnRequestFinishedEventArgs(bool isRequestError_)
      : isRequestError(isRequestError_) {}
  bool isRequestError;
};
struct OnRequestFinishedEvent final : GlobalEvent<OnRequestFinishedEventArgs*> {};

}  // namespace core
