#pragma once
#include "src/core/events/GlobalEvent.h"

namespace backend {

// The player switched to another account's save: the store and the login start over.
struct OnChooseOldSaveEvent final : core::GlobalEvent<> {};

}  // namespace backend
