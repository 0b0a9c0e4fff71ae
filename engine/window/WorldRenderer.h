#pragma once
#include <array>
#include <memory>

#include "engine/window/ShapeBatcher.h"
#include "engine/window/ShapeMeshBuilder.h"
#include "engine/window/StaticChunks.h"

struct ImDrawList;

namespace engine {

class CameraView;
class InstancedMesh;
class ParticlePoints;
class ShaderProgram;
class StaticMeshBuffers;
struct FrameRecord;

// Draws the current context's world in 3D with OpenGL 3.3: every enabled mesh shape and the chunks
// in view of the static meshes, flat-shaded under one directional light and ambient, depth-tested
// with back faces culled, then the particles as points, from the main camera (or the overhead
// view of the hero). Over that, beneath the UI, the labels and bars of the characters and, when
// switched on, the collider outline. Built and used with the window's context current; shaders
// that fail are logged and the pass draws nothing.
class WorldRenderer {
 public:
  WorldRenderer();
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // Into the ImGui draw list that is drawn after the 3D pass, before the UI is painted into it.
  void PaintOverlays(ImDrawList& list, int width, int height, FrameRecord& record);
  // The 3D pass, into the bound framebuffer (colour and depth cleared by the caller). Leaves depth
  // testing and culling off, as ImGui draws.
  void Draw(int width, int height, FrameRecord& record);
  // The same from a given view (a texture camera's, into its bound framebuffer).
  void Draw(const CameraView& view, FrameRecord& record);

  // The collider outline over the world, for debugging (the window's debug overlay); off at first.
  void set_colliderOverlay(bool on) { colliderOverlay_ = on; }

 private:
  std::unique_ptr<ShaderProgram> program_;
  std::array<std::unique_ptr<InstancedMesh>, ShapeMeshBuilder::kMeshCount> meshes_;
  std::unique_ptr<ShaderProgram> staticProgram_;
  std::unique_ptr<StaticMeshBuffers> staticBuffers_;
  std::unique_ptr<ParticlePoints> particles_;
  ShapeBatcher batcher_;
  StaticChunks staticChunks_;
  bool colliderOverlay_ = false;
};

}  // namespace engine
