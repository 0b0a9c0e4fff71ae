#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>

#include "engine/Context.h"
#include "engine/loc/Localization.h"
#include "engine/window/WindowFont.h"

using namespace engine;

namespace {

// The window's start-up share for its font: reading the files and baking the atlas with the
// glyphs of every language's texts.
void BM_LoadWindowFont(benchmark::State& state) {
  Context context;
  ContextScope scope(context);
  const std::string texts = Localization::AllTexts();
  for (auto _ : state) {
    ImGuiContext* imgui = ImGui::CreateContext();
    WindowFont font;
    const ImFont* loaded = font.Load(*ImGui::GetIO().Fonts, texts);
    state.counters["glyphs"] = static_cast<double>(loaded->Glyphs.Size);
    state.counters["atlasHeight"] = ImGui::GetIO().Fonts->TexHeight;
    ImGui::DestroyContext(imgui);
  }
}
BENCHMARK(BM_LoadWindowFont)->Unit(benchmark::kMillisecond);

}  // namespace
