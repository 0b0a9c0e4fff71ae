#pragma once
#include "src/core/events/GlobalEvent.h"

namespace shop {

// A hero of this client picked up simple or gold tokens in a run.
struct OnSimpleTokensGetEvent final : core::GlobalEvent<int> {};
struct OnGoldTokensGetEvent final : core::GlobalEvent<int> {};
// Developer tools: simple tokens beyond any cap.
struct OnCheatSimpleTokensGetEvent final : core::GlobalEvent<int> {};
// Developer tools: banked tokens of one kind, added by the tokens chest slot of that kind.
struct ConsoleTokens {
  bool gold = false;
  int count = 0;
};
struct AddTokensFromConsoleEvent final : core::GlobalEvent<ConsoleTokens> {};

}  // namespace shop
