/*
 * Merges a mesh's boxes into chunks under a fresh build id, and lists the enabled meshes of each
 * client by raw pointer.
 */
#include "engine/render/StaticMesh.h"

#include <algorithm>
#include <atomic>

#include "engine/Context.h"

namespace engine {
namespace {
struct ActiveStaticMeshes {
  std::vector<StaticMesh*> meshes;
};
std::vector<StaticMesh*>& Meshes() { return ClientStatic<ActiveStaticMeshes>().meshes; }

// Process-wide: the window's copies outlive any one context's meshes.
std::atomic<std::uint64_t> lastBuildId{0};
}  // namespace

void StaticMesh::Build(std::vector<Box> boxes) {
  boxes_ = std::move(boxes);
  // Merges from the member, as the parameter has been moved from; the chunks' box indices refer to
  // boxes_.
  chunks_ = BoxMerger::Merge(boxes_);
  // Incremented first, so 0 stays the id of a mesh never built.
  buildId_ = ++lastBuildId;
}

const std::vector<StaticMesh*>& StaticMesh::Active() { return Meshes(); }

void StaticMesh::OnEnable() { Meshes().push_back(this); }

void StaticMesh::OnDisable() { std::erase(Meshes(), this); }

}  // namespace engine
