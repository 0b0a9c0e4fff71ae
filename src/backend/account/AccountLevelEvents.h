#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {
struct AccountProgressData;
}

namespace backend {

// The account level or its progress changed.
struct OnAccountLevelUpdateEvent final : core::GlobalEvent<> {};

// The end-of-run panel opens the level-up panel for a new level.
struct OpenLevelPanelEventArgs {
  OpenLevelPanelEventArgs(const core::AccountProgressData* data_, int level_) : data(data_), level(level_) {}
  const core::AccountProgressData* data;
  int level;  // the new level index
};
struct OpenLevelPanelEvent final : core::GlobalEvent<OpenLevelPanelEventArgs*> {};

// The level-up panel has closed.
struct CloseLevelPanelEvent final : core::GlobalEvent<> {};

}  // namespace backend
