#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/window/FrameRecord.h"

namespace engine {

class WorldRenderer;

// The window's framebuffers of the cameras that draw into a texture (Camera::targeted): each frame
// every such camera draws the layers it sees into its texture, which a RawImage naming the texture
// then shows. Lives and dies while the window's GL context is current.
class RenderTargets {
 public:
  RenderTargets() = default;
  RenderTargets(const RenderTargets&) = delete;
  RenderTargets& operator=(const RenderTargets&) = delete;
  ~RenderTargets();

  // Draws every targeted camera into its texture; on a recording frame also notes what each drew.
  // Leaves the window's framebuffer bound; the caller sets its viewport again.
  void Draw(WorldRenderer& world, bool recording);
  // The texture drawn this frame under that name, 0 without one.
  std::uintptr_t Texture(std::string_view name) const;
  // Adds what each texture drew to the record, placed in every recorded image that shows it.
  void AddToRecord(FrameRecord& record) const;
  void Clear();

 private:
  struct Target {
    std::string name;
    unsigned int framebuffer = 0;
    unsigned int color = 0;
    unsigned int depth = 0;
    int width = 0;
    int height = 0;
    bool drawn = false;  // this frame
    FrameRecord record;  // shapes in the texture's pixels, origin top-left
  };
  Target& Find(const std::string& name);
  static void Resize(Target& target, int width, int height);

  std::vector<Target> targets_;
};

}  // namespace engine
