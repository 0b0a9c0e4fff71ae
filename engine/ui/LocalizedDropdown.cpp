/*
 * Pairs terms with dropdown options by index and rewrites the option texts on enabling and at each
 * relocalise signal until disabled.
 */
#include "engine/ui/LocalizedDropdown.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Dropdown.h"

namespace engine {

void LocalizedDropdown::OnLocalize() {
  auto* dropdown = GetComponent<Dropdown>();
  if (!dropdown) return;
  // Stops at the shorter list: with 3 terms and 5 options, options 3 and 4 keep their text.
  const std::size_t n = std::min(terms_.size(), dropdown->options().size());
  for (std::size_t i = 0; i < n; ++i) {
    dropdown->SetOptionText(static_cast<int>(i), Localization::Translate(terms_[i]));
  }
  dropdown->RefreshShownValue();
}

void LocalizedDropdown::OnEnable() {
  subscription_ = Localization::Relocalize().Subscribe([this] { OnLocalize(); });
  OnLocalize();
}

void LocalizedDropdown::OnDisable() {
  Localization::Relocalize().Unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace engine
