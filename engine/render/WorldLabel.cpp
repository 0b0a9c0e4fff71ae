/*
 * Lists each client's enabled labels by raw pointer: enabling appends, disabling erases and keeps
 * the others' order.
 */
#include "engine/render/WorldLabel.h"

#include <algorithm>

#include "engine/Context.h"

namespace engine {
namespace {
struct ActiveLabels {
  std::vector<WorldLabel*> labels;
};
std::vector<WorldLabel*>& Labels() { return ClientStatic<ActiveLabels>().labels; }
}  // namespace

const std::vector<WorldLabel*>& WorldLabel::Active() { return Labels(); }

void WorldLabel::OnEnable() { Labels().push_back(this); }

void WorldLabel::OnDisable() { std::erase(Labels(), this); }

}  // namespace engine
