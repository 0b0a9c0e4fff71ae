/*
 * Shows the one child view that matches a reward's kind, hides the others and writes the amount
 * into its count text.
 */
#include "src/modes/RewardUI.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "src/items/Reward.h"

namespace modes {
namespace {

// Indexed by the numeric reward type, so the order must match that enum: kind 3 shows "ingots".
constexpr std::array<std::string_view, 9> kViews = {"gold",  "crystals",  "chest", "ingots",  "hero",
                                                    "heroSkin", "heroParts", "item",  "pickaxes"};

}  // namespace

void RewardUI::SetReward(const items::Reward& reward) {
  const auto kind = static_cast<std::size_t>(reward.rewardType);
  // Logged without returning: no index equals such a kind, so the loop hides every view.
  if (kind >= kViews.size()) engine::Log::Error("Reward view: unknown reward kind " + std::to_string(kind));
  for (std::size_t i = 0; i < kViews.size(); ++i) {
    engine::Transform* view = transform().Find(kViews[i]);
    if (!view) continue;
    view->gameObject().SetActive(i == kind);
    if (i != kind) continue;
    if (engine::Transform* count = view->Find("count")) {
      if (auto* text = count->gameObject().GetComponent<engine::Text>()) text->set_text("x" + std::to_string(reward.count));
    }
  }
}

}  // namespace modes
