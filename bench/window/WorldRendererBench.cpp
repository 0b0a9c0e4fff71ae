#include <SDL.h>
#include <SDL_opengl.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/OverheadView.h"
#include "engine/render/MeshShape.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Screen.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/WorldRenderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTiles = 1400;  // floor tiles, 40 to a row
constexpr int kWalls = 300;
constexpr int kFigures = 200;  // capsules standing on the floor
constexpr int kBalls = 100;

// A hidden window with the 3.3 core context the game's window asks for; none without a display.
struct HiddenWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;

  HiddenWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) gl = SDL_GL_CreateContext(window);
  }
  ~HiddenWindow() {
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// A mob's label: name, level and a bar over its figure, as a fight shows them.
class FigureLabel final : public WorldLabel {
 public:
  const Transform& anchor() const override { return transform(); }
  float height() const override { return 1.4f; }
  Content content() const override {
    Content c;
    c.name = "Skeleton Archer";
    c.level = "12";
    c.fill = 0.6f;
    return c;
  }
};

void Shape(MeshShape::Shape shape, Vector3 position, Vector3 size, Color color) {
  GameObject& go = GameObject::Create("shape");
  go.transform().set_position(position);
  go.AddComponent<MeshShape>().Set(shape, size, color);
}

// A room's worth of floor tiles, walls and figures in front of an overhead camera.
void BuildRoom() {
  for (int i = 0; i < kTiles; ++i) {
    const Vector3 at(static_cast<float>(i % 40) - 20, -0.1f, static_cast<float>(i / 40) - 15);
    Shape(MeshShape::Shape::Box, at, Vector3(1, 0.2f, 1), (i % 2) ? Color(0.45f, 0.42f, 0.38f) : Color(0.40f, 0.38f, 0.35f));
  }
  for (int i = 0; i < kWalls; ++i) {
    const Vector3 at(static_cast<float>(i % 30) - 15, 1.5f, static_cast<float>(i / 30) * 3 - 12);
    Shape(MeshShape::Shape::Box, at, Vector3(1, 3, 0.5f), Color(0.58f, 0.55f, 0.5f));
  }
  for (int i = 0; i < kFigures; ++i) {
    const Vector3 at(static_cast<float>(i % 20) - 10, 1, static_cast<float>(i / 20) - 5);
    Shape(MeshShape::Shape::Capsule, at, Vector3(0.8f, 2, 0.8f), Color(0.8f, 0.3f, 0.25f));
    if (i % 4 == 0) GameObject::Create("label").AddComponent<FigureLabel>().transform().set_position(at);
  }
  for (int i = 0; i < kBalls; ++i) {
    const Vector3 at(static_cast<float>(i % 10) - 5, 0.5f, static_cast<float>(i / 10) - 12);
    Shape(MeshShape::Shape::Sphere, at, Vector3(0.5f), Color(0.9f, 0.8f, 0.2f));
  }
  GameObject& camera = GameObject::Create("Main Camera");
  camera.set_tag("MainCamera");
  camera.transform().SetPositionAndRotation(OverheadView::Offset(), OverheadView::Rotation());
  camera.AddComponent<Camera>();
}

// The 3D pass over 2,000 shapes, waited for to its end on the GPU (llvmpipe under Xvfb here), and
// the overlay pass that paints the 50 figures' labels into an ImGui draw list, either or both.
void DrawWorld(benchmark::State& state, bool world, bool labels) {
  HiddenWindow window;
  if (!window.gl) {
    state.SkipWithError((std::string("no display for a GL window: ") + SDL_GetError()).c_str());
    return;
  }
  ContextOptions options;
  options.name = "bench";
  options.dataFolder = std::filesystem::temp_directory_path() / "velmora-bench";
  options.deviceId = "bench";
  Context ctx(options);
  ContextScope scope(ctx);
  Screen::SetSize(kWidth, kHeight);
  BuildRoom();
  ImGuiContext* imgui = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(kWidth, kHeight);
  io.Fonts->AddFontDefault();
  unsigned char* pixels = nullptr;
  int atlasWidth = 0;
  int atlasHeight = 0;
  io.Fonts->GetTexDataAsAlpha8(&pixels, &atlasWidth, &atlasHeight);
  WorldRenderer renderer;
  FrameRecord record;
  glViewport(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    if (world) {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      renderer.Draw(kWidth, kHeight, record);
    }
    if (labels) {
      ImGui::NewFrame();
      renderer.PaintOverlays(*ImGui::GetBackgroundDrawList(), kWidth, kHeight, record);
      benchmark::DoNotOptimize(ImGui::GetBackgroundDrawList()->VtxBuffer.Size);
      ImGui::EndFrame();
    }
    if (world) glFinish();
  }
  ImGui::DestroyContext(imgui);
  if (world) state.SetItemsProcessed(state.iterations() * (kTiles + kWalls + kFigures + kBalls));
}

void BM_DrawWorld(benchmark::State& state) { DrawWorld(state, true, false); }
BENCHMARK(BM_DrawWorld)->Unit(benchmark::kMillisecond);

void BM_DrawWorldAndLabels(benchmark::State& state) { DrawWorld(state, true, true); }
BENCHMARK(BM_DrawWorldAndLabels)->Unit(benchmark::kMillisecond);

void BM_PaintLabels(benchmark::State& state) { DrawWorld(state, false, true); }
BENCHMARK(BM_PaintLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
