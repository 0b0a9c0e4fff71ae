/*
 * Keeps one off-screen framebuffer per texture name and redraws it on each Draw. Find makes an
 * empty entry on first use, Resize gives it GL storage when the wanted size differs, and the world
 * renderer then draws into it and fills the target's own record. Texture and AddToRecord use just
 * the targets marked drawn by the latest Draw, so they belong after it. Entries stay until Clear,
 * even when no camera names them any more.
 */
#include "engine/window/RenderTargets.h"

#include <SDL_opengl.h>

#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "engine/window/CameraView.h"
#include "engine/window/WorldRenderer.h"

namespace engine {

RenderTargets::~RenderTargets() { Clear(); }

void RenderTargets::Clear() {
  for (Target& t : targets_) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  }
  targets_.clear();
}

// The reference points into the vector, so it holds only until another call adds a target.
RenderTargets::Target& RenderTargets::Find(const std::string& name) {
  for (Target& t : targets_) {
    if (t.name == name) return t;
  }
  targets_.push_back(Target{});
  targets_.back().name = name;
  return targets_.back();
}

// Creates the GL objects once and afterwards only respecifies their storage, so a target keeps its
// texture id when its size changes.
void RenderTargets::Resize(Target& t, int width, int height) {
  if (!t.framebuffer) {
    glGenFramebuffers(1, &t.framebuffer);
    glGenTextures(1, &t.color);
    glGenRenderbuffers(1, &t.depth);
  }
  glBindTexture(GL_TEXTURE_2D, t.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("window: the render texture \"" + t.name + "\" could not be made; it shows nothing");
    // A zero size marks the failure: Draw skips the target, and since it cannot equal a requested
    // positive size, the next Draw tries again.
    width = height = 0;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  t.width = width;
  t.height = height;
}

void RenderTargets::Draw(WorldRenderer& world, bool recording) {
  // Cleared before the loop, so a texture whose camera is gone is no longer handed out, though its
  // old picture still exists.
  for (Target& t : targets_) t.drawn = false;
  for (const Camera* camera : Camera::targeted()) {
    const RenderTexture& texture = *camera->targetTexture();
    if (texture.name.empty() || texture.width <= 0 || texture.height <= 0) continue;
    Target& t = Find(texture.name);
    // Two cameras on one texture: the first enabled draws it.
    if (t.drawn) continue;
    // A new entry is 0 by 0, so its first use passes through here as well.
    if (t.width != texture.width || t.height != texture.height) Resize(t, texture.width, texture.height);
    if (t.width <= 0) continue;
    t.record.Clear();
    t.record.recording = recording;
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.width, t.height);
    // See-through where nothing is drawn: the picture's own background shows there.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    world.Draw(CameraView::Of(*camera, Vector2(static_cast<float>(t.width), static_cast<float>(t.height))), t.record);
    t.drawn = true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::uintptr_t RenderTargets::Texture(std::string_view name) const {
  for (const Target& t : targets_) {
    if (t.drawn && t.name == name) return t.color;
  }
  return 0;
}

void RenderTargets::AddToRecord(FrameRecord& record) const {
  const std::size_t widgets = record.widgets.size();
  for (std::size_t i = 0; i < widgets; ++i) {
    const FrameRecord::Widget& w = record.widgets[i];
    if (w.kind != "image") continue;
    for (const Target& t : targets_) {
      if (!t.drawn || t.name != w.text || t.width <= 0 || t.height <= 0) continue;
      // From the texture's pixels to the image's rectangle: a texture 256 wide shown 128 wide at x
      // 10 gives sx 0.5, and a shape at x 100 lands at 10 + 50 = 60.
      const float sx = w.rect.width / static_cast<float>(t.width);
      const float sy = w.rect.height / static_cast<float>(t.height);
      // Taken by copy, because several images may show the same texture and each places the shapes
      // anew.
      for (FrameRecord::Shape shape : t.record.shapes) {
        shape.rect = {w.rect.x + shape.rect.x * sx, w.rect.y + shape.rect.y * sy, shape.rect.width * sx,
                      shape.rect.height * sy};
        shape.target = t.name;
        record.shapes.push_back(std::move(shape));
      }
    }
  }
}

}  // namespace engine
