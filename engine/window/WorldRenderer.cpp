/*
 * Renders the world with two OpenGL programs that share one lighting source: one for instanced
 * moving shapes, one for static meshes. Each Draw gathers what the view needs into the batcher and
 * the static chunks, then draws solid shapes, static meshes, see-through shapes and particles in
 * that order, since each pass relies on the depth left by those before it. Both gatherers are
 * members refilled for each view, so draws for different views must run one after another. The
 * overlays are painted separately into an ImGui list.
 */
#include "engine/window/WorldRenderer.h"

#include <SDL_opengl.h>

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/render/SceneLight.h"
#include "engine/window/CameraView.h"
#include "engine/window/InstancedMesh.h"
#include "engine/window/LabelPainter.h"
#include "engine/window/ParticlePoints.h"
#include "engine/window/ShaderProgram.h"
#include "engine/window/StaticMeshBuffers.h"
#include "engine/window/WorldPainter.h"

namespace engine {
namespace {

// The light both programs shade their faces with: the sky's, the horizon's or the ground's ambient
// by the way the face turns, and one directional light.
constexpr const char* kLighting = R"(#version 330 core
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform float uDirect;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uEquator;
uniform vec3 uGround;
flat out vec4 vColor;
vec4 Lit(vec4 color, vec3 normal) {
  vec3 ambient = normal.y >= 0.0 ? mix(uEquator, uSky, normal.y) : mix(uEquator, uGround, -normal.y);
  vec3 light = ambient + uDirect * uLightColor * max(dot(normal, uToLight), 0.0);
  return vec4(color.rgb * light, color.a);
}
)";

// Has no #version line because LitProgram puts kLighting, which starts with it, in front.
// Locations 0 and 1 describe the mesh, 2 to 6 one instance. With iScale.y at 1 and iEnds at 0.5, a
// capsule vertex at y 0.5 moves to 1.0 and one at -0.5 to -1.0. Lit blends ambient by the rotated
// normal: at normal.y 0.25 it is a quarter sky and three quarters equator.
constexpr const char* kShapeVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 iCenter;
layout(location = 3) in vec4 iRotation;
layout(location = 4) in vec3 iScale;
layout(location = 5) in vec4 iColor;
layout(location = 6) in float iEnds;
vec3 Rotate(vec4 q, vec3 v) {
  vec3 t = 2.0 * cross(q.xyz, v);
  return v + q.w * t + cross(q.xyz, t);
}
void main() {
  // A capsule's ends move apart along y, unscaled, so that they stay round; iEnds is 0 elsewhere.
  vec3 local = aPosition * iScale + vec3(0.0, sign(aPosition.y) * iEnds, 0.0);
  vec3 world = iCenter + Rotate(iRotation, local);
  // Normals follow the inverse scale, so a stretched box keeps square faces lit as faces.
  vColor = Lit(iColor, normalize(Rotate(iRotation, aNormal / iScale)));
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Also follows kLighting. Here the transform comes from uniforms instead of instance attributes,
// and the colour from each vertex.
constexpr const char* kStaticVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
void main() {
  vColor = Lit(aColor, normalize(uNormalMatrix * aNormal));
  gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Serves both programs; vColor must stay flat here as in kLighting, or the programs would not
// link.
constexpr const char* kShapeFragment = R"(#version 330 core
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// From the upper left front, so that floors, and walls facing the camera, read apart.
const Vector3 kToLight = glm::normalize(Vector3(-0.35f, 1.0f, -0.45f));
// The direct light's share: with the default grey ambient of 0.35 a lit face reaches full colour.
constexpr float kDirect = 0.65f;

// Passes no alpha: the light's colours only scale rgb, and Lit keeps the alpha of the shape.
void SetColor(const ShaderProgram& program, const char* uniform, const Color& color) {
  glUniform3f(program.Uniform(uniform), color.r, color.g, color.b);
}

std::unique_ptr<ShaderProgram> LitProgram(const char* name, const char* vertexMain) {
  const std::string vertex = std::string(kLighting) + vertexMain;
  return std::make_unique<ShaderProgram>(name, vertex.c_str(), kShapeFragment);
}

// glUniform calls write to the program in use, so Use comes first. Each program holds its own
// uniforms, so both need this call, and doing it on every draw picks up changes to the scene
// light.
void UseLit(const ShaderProgram& program, const CameraView& view) {
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection()));
  glUniform3fv(program.Uniform("uToLight"), 1, glm::value_ptr(kToLight));
  glUniform1f(program.Uniform("uDirect"), kDirect);
  const SceneLight& light = SceneLight::Get();
  SetColor(program, "uLightColor", light.color);
  SetColor(program, "uSky", light.skyColor);
  SetColor(program, "uEquator", light.equatorColor);
  SetColor(program, "uGround", light.groundColor);
}

}  // namespace

WorldRenderer::WorldRenderer()
    : program_(LitProgram("shape", kShapeVertex)),
      staticProgram_(LitProgram("static mesh", kStaticVertex)),
      staticBuffers_(std::make_unique<StaticMeshBuffers>()),
      particles_(std::make_unique<ParticlePoints>()) {
  for (int i = 0; i < ShapeMeshBuilder::kMeshCount; ++i) {
    // The index is the Mesh value itself, which lets Draw pair meshes_[i] with the batcher's list
    // for the same i.
    meshes_[static_cast<std::size_t>(i)] =
        std::make_unique<InstancedMesh>(ShapeMeshBuilder::Build(static_cast<ShapeMeshBuilder::Mesh>(i)));
  }
}

// Defined here, where the types the header only declares are complete, as unique_ptr needs to
// delete them.
WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::PaintOverlays(ImDrawList& list, int width, int height, FrameRecord& record) {
  const Vector2 screen(static_cast<float>(width), static_cast<float>(height));
  // The outline goes into the list first, so labels and bars lie over it.
  if (colliderOverlay_) WorldPainter::Paint(list, screen.x, screen.y);
  LabelPainter::Paint(list, CameraView::ForFrame(screen), record);
}

void WorldRenderer::Draw(int width, int height, FrameRecord& record) {
  Draw(CameraView::ForFrame(Vector2(static_cast<float>(width), static_cast<float>(height))), record);
}

void WorldRenderer::Draw(const CameraView& view, FrameRecord& record) {
  // Both gathers must precede the passes below, which read only what these leave in the members.
  batcher_.Gather(view, record);
  staticChunks_.Gather(view, record);
  glEnable(GL_DEPTH_TEST);
  // At equal depth the fragment drawn first stays, so a moving shape wins over a static face in
  // the same plane.
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The world is left-handed: faces that turn counter-clockwise about their outward normal show
  // clockwise on the screen (the other way in a view drawn upside down).
  glFrontFace(view.flipsY() ? GL_CCW : GL_CW);
  // The moving shapes first: the floors under them then fail the depth test there.
  if (program_->valid()) {
    UseLit(*program_, view);
    for (int i = 0; i < ShapeMeshBuilder::kMeshCount; ++i) {
      meshes_[static_cast<std::size_t>(i)]->Draw(batcher_.instances(static_cast<ShapeMeshBuilder::Mesh>(i)));
    }
  }
  if (staticProgram_->valid()) {
    UseLit(*staticProgram_, view);
    staticBuffers_->Draw(staticChunks_, staticProgram_->Uniform("uModel"), staticProgram_->Uniform("uNormalMatrix"));
  }
  // See-through shapes last, over everything solid, without hiding one another.
  if (program_->valid()) {
    // The static pass left its own program in use, so the shape program is bound and set up again.
    UseLit(*program_, view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so solid things still hide see-through ones.
    glDepthMask(GL_FALSE);
    for (int i = 0; i < ShapeMeshBuilder::kMeshCount; ++i) {
      meshes_[static_cast<std::size_t>(i)]->Draw(batcher_.seeThrough(static_cast<ShapeMeshBuilder::Mesh>(i)));
    }
    // Must be on again before the next frame: glClear leaves the depth buffer alone while the mask
    // is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  // Culling ends and the winding returns to OpenGL's default, while the depth test stays on until
  // the particles are drawn.
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  particles_->Draw(view);
  glDisable(GL_DEPTH_TEST);
  glUseProgram(0);
}

}  // namespace engine
