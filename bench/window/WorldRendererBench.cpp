#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/Installed.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/camera/OverheadView.h"
#include "engine/loc/Localization.h"
#include "engine/render/MeshShape.h"
#include "engine/render/StaticMesh.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteStyles.h"
#include "engine/window/FontTextMeasure.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/UiPainter.h"
#include "engine/window/WindowFont.h"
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

// How the room's floor tiles and walls are drawn: a shape each, or merged as a built level's are.
enum class Statics { Shapes, Merged };

// A room's worth of floor tiles, walls and figures in front of an overhead camera.
void BuildRoom(Statics statics) {
  std::vector<StaticMesh::Box> floor, walls;
  for (int i = 0; i < kTiles; ++i) {
    const Vector3 at(static_cast<float>(i % 40) - 20, -0.1f, static_cast<float>(i / 40) - 15);
    const Color color = (i % 2) ? Color(0.45f, 0.42f, 0.38f) : Color(0.40f, 0.38f, 0.35f);
    floor.push_back({at, Vector3(1, 0.2f, 1), color, BoxMerger::Faces::Top});
  }
  for (int i = 0; i < kWalls; ++i) {
    const Vector3 at(static_cast<float>(i % 30) - 15, 1.5f, static_cast<float>(i / 30) * 3 - 12);
    walls.push_back({at, Vector3(1, 3, 0.5f), Color(0.58f, 0.55f, 0.5f)});
  }
  if (statics == Statics::Merged) {
    GameObject::Create("Floor").AddComponent<StaticMesh>().Build(std::move(floor));
    GameObject::Create("Walls").AddComponent<StaticMesh>().Build(std::move(walls));
  } else {
    for (const std::vector<StaticMesh::Box>* boxes : {&floor, &walls}) {
      for (const StaticMesh::Box& box : *boxes) Shape(MeshShape::Shape::Box, box.center, box.size, box.color);
    }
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

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// The run scene's HUD layouts, built as the run builds them but without the game's panels (the
// engine has none registered; their bindings fail quietly here), so every widget keeps its
// layout's look.
void BuildRunHud() {
  Log::SetEnabled(false);
  Layouts::Check("HudScreen", nullptr);
  GameObject* hud = GameObject::Find("HUD");
  Transform* safeArea = Layouts::Find(hud, "SafeArea");
  for (const char* panel : {"Joystick", "FireButton", "RunCurrencies", "Tokens", "WaveTimer", "SlotBar", "ActionBar",
                            "BossHpBar", "LevelPanel", "GuildLevelPanel", "BuffsPanel", "ProgressPanelTutorial"}) {
    Layouts::Check(panel, safeArea);
  }
  Log::SetEnabled(true);
}

Context MakeContext() {
  ContextOptions options;
  options.name = "bench";
  options.dataFolder = std::filesystem::temp_directory_path() / "velmora-bench";
  options.deviceId = "bench";
  return Context(options);
}

// One 3D pass over 2,000 shapes against an empty frame (clear only), each waited for to its end
// on the GPU (llvmpipe under Xvfb here), taken in turn so that both meet the same machine load.
// Argument 0: the floor tiles and walls as a shape each; 1: merged as a level builds them.
void BM_DrawWorld(benchmark::State& state) {
  HiddenWindow window;
  if (!window.gl) {
    state.SkipWithError((std::string("no display for a GL window: ") + SDL_GetError()).c_str());
    return;
  }
  Context ctx = MakeContext();
  ContextScope scope(ctx);
  Screen::SetSize(kWidth, kHeight);
  BuildRoom(state.range(0) == 0 ? Statics::Shapes : Statics::Merged);
  WorldRenderer renderer;
  FrameRecord record;
  glViewport(0, 0, kWidth, kHeight);
  std::vector<double> empty, scene;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();
    const Clock::time_point cleared = Clock::now();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.Draw(kWidth, kHeight, record);
    glFinish();
    const std::chrono::duration<double> drawn = Clock::now() - cleared;
    empty.push_back(std::chrono::duration<double, std::milli>(cleared - start).count());
    scene.push_back(drawn.count() * 1000);
    state.SetIterationTime(drawn.count());
  }
  const double emptyMs = Median(empty);
  const double sceneMs = Median(scene);
  state.counters["empty_ms"] = emptyMs;
  state.counters["scene_ms"] = sceneMs;
  state.counters["ratio"] = emptyMs > 0 ? sceneMs / emptyMs : 0;
  state.SetItemsProcessed(state.iterations() * (kTiles + kWalls + kFigures + kBalls));
}
BENCHMARK(BM_DrawWorld)->ArgName("merged")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The window's frame in a run: the figures' labels and the UI painted into ImGui's lists over the
// same 3D pass, all drawn and waited for, as GameWindow::Render draws them.
void BM_DrawWorldAndRunHud(benchmark::State& state) {
  HiddenWindow window;
  if (!window.gl) {
    state.SkipWithError((std::string("no display for a GL window: ") + SDL_GetError()).c_str());
    return;
  }
  Context ctx = MakeContext();
  ContextScope scope(ctx);
  ImGuiContext* imgui = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(kWidth, kHeight);
  WindowFont font;
  FontTextMeasure& measure = Singleton<FontTextMeasure>::Get();
  measure.set_font(font.Load(*io.Fonts, Localization::AllTexts(), SpriteStyles::Shipped().Glyphs()));
  Installed<TextMeasure>::Install(measure);
  ImGui_ImplOpenGL3_Init("#version 330");
  Screen::SetSize(kWidth, kHeight);
  BuildRoom(Statics::Merged);
  BuildRunHud();
  WorldRenderer renderer;
  UiPainter painter(SpriteStyles::Shipped());
  FrameRecord record;
  glViewport(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    renderer.PaintOverlays(*ImGui::GetBackgroundDrawList(), kWidth, kHeight, record);
    painter.Paint(*ImGui::GetBackgroundDrawList(), kHeight, record);
    ImGui::Render();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer.Draw(kWidth, kHeight, record);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glFinish();
  }
  state.counters["uiVertices"] = static_cast<double>(ImGui::GetDrawData()->TotalVtxCount);
  ImGui_ImplOpenGL3_Shutdown();
  measure.set_font(nullptr);
  ImGui::DestroyContext(imgui);
}
BENCHMARK(BM_DrawWorldAndRunHud)->Unit(benchmark::kMillisecond);

}  // namespace
