/*
 * Combines group settings by walking from an object up through its parents. Disabled groups are
 * skipped entirely, including their ignoreParentGroups flag.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {

// Calls visit on each enabled group from go upwards until one ignores its parents.
template <class F>
void WalkGroups(const GameObject& go, F visit) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    std::vector<CanvasGroup*> groups;
    t->gameObject().GetComponents(groups);
    bool stop = false;
    for (CanvasGroup* g : groups) {
      if (!g->enabled()) continue;
      if (!visit(*g)) return;
      // Remembered rather than acted on at once, so the other groups on this object still count.
      stop = stop || g->ignoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::set_alpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }

float CanvasGroup::GroupAlpha(const GameObject& go) {
  float alpha = 1;
  WalkGroups(go, [&](const CanvasGroup& g) {
    // Groups of 0.5 and 0.5 give 0.25; without groups the result stays 1.
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
  bool allowed = true;
  // The assigned value is also the visitor's result, so the first group that refuses ends the walk
  // with allowed false.
  WalkGroups(go, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
  return allowed;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject& go) {
  bool allowed = true;
  WalkGroups(go, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
  return allowed;
}

}  // namespace engine
