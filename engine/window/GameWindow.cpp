/*
 * Runs one window from opening to teardown, with all SDL, OpenGL and ImGui state held in Impl.
 * Open builds that state in dependency order, and the Impl destructor takes it down in reverse. In
 * a game loop, PumpEvents turns SDL events into calls on the context's input and event system,
 * then Render draws camera pictures, world and interface and swaps the buffers. Both enter the
 * window's context and ImGui context first, because the calls inside reach their data through
 * whatever is current. Window size lives in Impl, follows resize events, and is shared by pointer
 * conversion, drawing and screenshots.
 */
#include "engine/window/GameWindow.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <vector>

#include "engine/Context.h"
#include "engine/Installed.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/camera/Camera.h"
#include "engine/camera/LensAberrations.h"
#include "engine/input/InputState.h"
#include "engine/input/StickSteps.h"
#include "engine/input/TouchTracker.h"
#include "engine/loc/Localization.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteStyles.h"
#include "engine/window/FontTextMeasure.h"
#include "engine/window/FrameRecord.h"
#include "engine/window/FrameRecordFile.h"
#include "engine/window/LiveTextureCache.h"
#include "engine/window/RecordDetails.h"
#include "engine/window/RenderTargets.h"
#include "engine/window/SdlKeys.h"
#include "engine/window/UiPainter.h"
#include "engine/window/WindowFont.h"
#include "engine/window/WorldRenderer.h"

namespace engine {

namespace {

// The main camera's lens effect, over the world and under the interface.
void PaintLensDarkness(ImDrawList& list, int width, int height) {
  // No main camera, or a camera without the lens component, counts as darkness 0 and adds nothing
  // to the list. Otherwise the alpha is truncated to a byte: 0.5 gives 127.
  const Camera* camera = Camera::main();
  const auto* lens = camera ? camera->GetComponent<LensAberrations>() : nullptr;
  const float darkness = lens ? lens->Darkness() : 0.0f;
  if (darkness <= 0) return;
  list.AddRectFilled(ImVec2(0, 0), ImVec2(static_cast<float>(width), static_cast<float>(height)),
                     IM_COL32(0, 0, 0, static_cast<int>(darkness * 255)));
}

// Whether a pad is there, and the glyphs of the first one.
void SetPads(const std::vector<SDL_GameController*>& pads, InputState& input) {
  // Called after each pad is added or removed, so the connected flag follows the list. With no
  // pads left the family keeps its last value.
  input.SetGamepadConnected(!pads.empty());
  if (!pads.empty()) input.SetGamepadFamily(SdlKeys::PadFamily(SDL_GameControllerGetType(pads.front())));
}

}  // namespace

// Lives on the heap behind one pointer, so its members keep their addresses when ownership passes
// from Open to the GameWindow. The texture lookup set in Open relies on that, since it holds
// pointers to two of them.
struct GameWindow::Impl {
  Context* context = nullptr;
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
  ImGuiContext* imgui = nullptr;
  std::unique_ptr<WorldRenderer> world;
  FrameRecord record;  // filled on the frame saved as a screenshot
  std::vector<SDL_GameController*> pads;
  int width = 0;
  int height = 0;
  int swapInterval = 0;
  WindowFont font;
  FontTextMeasure* textMeasure = nullptr;  // the context's, measuring with this window's font
  UiPainter uiPainter{SpriteStyles::Shipped()};
  LiveTextureCache liveTextures;  // the pictures code draws into, such as the map's fog
  RenderTargets renderTargets;    // the pictures cameras draw into, such as the miner board
  bool debugOverlay = false;
  TouchTracker touches;
  StickSteps stick;

  // Also runs when Open gives up halfway, which is why the handles are tested before use.
  // Everything that owns GL objects has to go before the GL context, and the GL context before its
  // window.
  ~Impl() {
    world.reset();  // its GL objects go while the context is there
    // Emptied here although the cache's own destructor clears too: members are destroyed after
    // this body, when the GL context is gone, and an empty cache then makes no GL calls.
    liveTextures.Clear();
    renderTargets.Clear();
    // The measure belongs to the context and can outlive the window, while the font dies with the
    // ImGui context below. Without this it would keep a dangling font pointer.
    if (textMeasure) textMeasure->set_font(nullptr);
    for (SDL_GameController* pad : pads) SDL_GameControllerClose(pad);
    if (imgui) {
      ImGui::SetCurrentContext(imgui);
      ImGui_ImplOpenGL3_Shutdown();
      ImGui_ImplSDL2_Shutdown();
      ImGui::DestroyContext(imgui);
    }
    if (gl) SDL_GL_DeleteContext(gl);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  // SDL counts y down from the top edge, the engine up from the bottom. In a window 720 high,
  // SDL's y of 20 becomes 700.
  Vector2 ToScreen(int x, int y) const {
    return {static_cast<float>(x), static_cast<float>(height - y)};
  }
  // SDL's finger positions are fractions of the window.
  Vector2 FingerToScreen(float x, float y) const {
    // Fractions are scaled by the current window size and y is turned over: 0.25 from the top of a
    // window 720 high becomes 540.
    return {x * static_cast<float>(width), (1 - y) * static_cast<float>(height)};
  }
};

GameWindow::GameWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
GameWindow::~GameWindow() = default;

// If SDL itself fails to start, no Impl exists yet and nothing is torn down. Each later failure
// returns with the local Impl, whose destructor releases what was made up to that point and quits
// SDL.
std::unique_ptr<GameWindow> GameWindow::Open(Context& context, const std::string& title, int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Error(std::string("window: SDL could not start: ") + SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->context = &context;
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!impl->window) {
    Log::Error(std::string("window: no window: ") + SDL_GetError());
    return nullptr;
  }
  impl->gl = SDL_GL_CreateContext(impl->window);
  if (!impl->gl) {
    Log::Error(std::string("window: no OpenGL 3.3 context: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_MakeCurrent(impl->window, impl->gl);
  // Starts without vertical sync, matching the 0 that swapInterval begins with.
  // ApplyDisplaySettings compares against that field and would skip a needed change if the two
  // differed.
  SDL_GL_SetSwapInterval(0);
  IMGUI_CHECKVERSION();
  impl->imgui = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  // Makes the given context current for the static calls below, such as the localized texts, the
  // screen and the singleton measure.
  ContextScope scope(context);
  ImFont* font = impl->font.Load(*io.Fonts, Localization::AllTexts(), SpriteStyles::Shipped().Glyphs());
  ImGui_ImplSDL2_InitForOpenGL(impl->window, impl->gl);
  ImGui_ImplOpenGL3_Init("#version 330");
  impl->world = std::make_unique<WorldRenderer>();
  // Camera pictures are looked up first, so a render target hides a live picture of the same name.
  // A result of 0 means neither has the name.
  impl->uiPainter.set_textures([cache = &impl->liveTextures, targets = &impl->renderTargets](std::string_view name) {
    const std::uintptr_t drawn = targets->Texture(name);
    return drawn ? drawn : cache->Texture(name);
  });
  SDL_GetWindowSize(impl->window, &impl->width, &impl->height);
  Screen::SetSize(impl->width, impl->height);
  std::vector<Resolution> modes;
  // SDL returns a negative count on error, so the loop then does not run and the list passed on is
  // empty. Only the first display is asked, and a mode that can't be read is left out.
  for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) == 0) modes.push_back({mode.w, mode.h});
  }
  Screen::SetResolutions(std::move(modes));
  // Layout measures texts with the font they are drawn in.
  impl->textMeasure = &Singleton<FontTextMeasure>::Get();
  impl->textMeasure->set_font(font);
  Installed<TextMeasure>::Install(*impl->textMeasure);
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(impl)));
}

void GameWindow::ApplyDisplaySettings() {
  Impl& w = *impl_;
  // A swap interval above 1 is not offered everywhere; every blank is the nearest.
  const int interval = QualitySettings::vSyncCount() > 0 ? 1 : 0;
  // The new interval is stored only when SDL accepts it, so a refused change is tried again at the
  // next pump.
  if (interval != w.swapInterval && SDL_GL_SetSwapInterval(interval) == 0) w.swapInterval = interval;
  // Taking the request gives a mode only when one is pending. The stored width and height are not
  // touched here: they change when SDL reports the new size as an event.
  if (const std::optional<Resolution> mode = Screen::TakeResolutionRequest()) {
    SDL_SetWindowFullscreen(w.window, Screen::fullScreen() ? SDL_WINDOW_FULLSCREEN : 0);
    SDL_SetWindowSize(w.window, mode->width, mode->height);
  }
}

void GameWindow::PumpEvents() {
  Impl& w = *impl_;
  ImGui::SetCurrentContext(w.imgui);
  ContextScope scope(*w.context);
  EventSystem& events = EventSystem::current();
  InputState& input = InputState::Get();
  // Runs before the queue is polled, so size events caused by a mode change are handled by the
  // same path as a resize by hand.
  ApplyDisplaySettings();
  float wheel = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    ImGui_ImplSDL2_ProcessEvent(&e);
    switch (e.type) {
      case SDL_QUIT: w.context->Quit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          w.width = e.window.data1;
          w.height = e.window.data2;
          Screen::SetSize(w.width, w.height);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          w.context->SetFocused(focused);
          // A finger lifted while another window has the focus may never be reported here, and its
          // touch would otherwise stay down.
          if (!focused) w.touches.CancelAll();
        }
        break;
      // Fingers are the game's touches only: SDL sends each as mouse events too (touch-to-mouse),
      // and those alone reach the UI, so a tap clicks once. Fingers SDL makes from the mouse are
      // not touches.
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const Vector2 at = w.FingerToScreen(e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERDOWN) {
          w.touches.Down(e.tfinger.fingerId, at);
        } else if (e.type == SDL_FINGERMOTION) {
          w.touches.Move(e.tfinger.fingerId, at);
        } else {
          w.touches.Up(e.tfinger.fingerId, at);
        }
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const Vector2 at = w.ToScreen(e.button.x, e.button.y);
        // The event system numbers left 0 and right 1, and every other button arrives as 2. SDL's
        // own numbers start at 1 for left.
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        input.SetMousePosition(at);
        const KeyCode key = SdlKeys::MouseButton(e.button.button);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          // Key state is updated before the pointer event goes out, so code that reacts to the
          // event already finds the button pressed or released.
          if (key != KeyCode::None) input.PressKey(key);
          events.PointerDown(at, button);
        } else {
          if (key != KeyCode::None) input.ReleaseKey(key);
          events.PointerUp(at, button);
        }
        break;
      }
      case SDL_MOUSEMOTION: {
        const Vector2 at = w.ToScreen(e.motion.x, e.motion.y);
        input.SetMousePosition(at);
        // The vertical movement is negated to match ToScreen: moving the mouse up gives SDL a
        // negative yrel and the input a positive one.
        input.AddMouseDelta({static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)});
        events.PointerMove(at);
        break;
      }
      case SDL_MOUSEWHEEL: wheel += e.wheel.preciseY; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const KeyCode key = SdlKeys::Key(e.key.keysym.sym);
        if (key == KeyCode::None) break;
        if (e.type == SDL_KEYUP) {
          input.ReleaseKey(key);
          break;
        }
        // Auto-repeat does not press the key again, nor flip the overlay while F3 is held. The
        // repeats still reach the event system through SendKey.
        if (!e.key.repeat) input.PressKey(key);
        if (key == KeyCode::F3 && !e.key.repeat) SetDebugOverlay(!w.debugOverlay);
        events.SendKey(key);
        break;
      }
      case SDL_TEXTINPUT: events.SendText(e.text.text); break;
      case SDL_CONTROLLERDEVICEADDED:
        // For an added pad, which is a device index. For a removed one it is the instance id, so
        // the removal below compares it with each pad's joystick instance. A pad that fails to
        // open is not listed.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) w.pads.push_back(pad);
        SetPads(w.pads, input);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(w.pads, [&e](SDL_GameController* pad) {
          if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != e.cdevice.which) return false;
          SDL_GameControllerClose(pad);
          return true;
        });
        SetPads(w.pads, input);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const auto button = SdlKeys::PadButton(e.cbutton.button);
        if (!button) break;
        const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        input.SetGamepadButton(*button, down);
        // Some pad buttons also stand for a key. Such a button changes the key state both ways,
        // but sends the key to the event system on the press alone.
        if (const KeyCode key = SdlKeys::PadButtonKey(*button); key != KeyCode::None) {
          if (!down) {
            input.ReleaseKey(key);
          } else {
            input.PressKey(key);
            events.SendKey(key);
          }
        }
        if (!down) break;
        // The pad moves the UI selection and "uses" the selected widget.
        switch (*button) {
          case GamepadButton::DpadUp: events.Navigate({0, 1}); break;
          case GamepadButton::DpadDown: events.Navigate({0, -1}); break;
          case GamepadButton::DpadLeft: events.Navigate({-1, 0}); break;
          case GamepadButton::DpadRight: events.Navigate({1, 0}); break;
          case GamepadButton::South: events.Submit(); break;
          default: break;
        }
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        const auto axis = SdlKeys::PadAxis(e.caxis.axis);
        if (!axis) break;
        // Raw values reach 32767, so 16384 becomes about 0.5. A left stick pushed fully down reads
        // 32767 and ends as -1 after the sign change below.
        float value = static_cast<float>(e.caxis.value) / 32767.0f;
        // SDL's sticks grow downwards; the engine's grow upwards.
        if (*axis == GamepadAxis::LeftY || *axis == GamepadAxis::RightY) value = -value;
        input.SetGamepadAxis(*axis, value);
        // Step turns the axis values into selection moves, and a zero step means there is nothing
        // to move this time.
        if (const Vector2 step = w.stick.Step(*axis, value); step != Vector2(0, 0)) events.Navigate(step);
        break;
      }
      default: break;
    }
  }
  // Set once per pump from the sum of all wheel events, even when that is 0, so last frame's
  // scroll does not linger.
  input.SetAxis("Mouse ScrollWheel", wheel);
  input.SetTouches(w.touches.NextFrame());
}

// Builds the ImGui draw list first and issues the window's GL drawing afterwards. The world still
// ends up underneath, because the list is rendered only after the world is drawn.
bool GameWindow::Render(const std::filesystem::path& screenshot, bool rasterise) {
  Impl& w = *impl_;
  ImGui::SetCurrentContext(w.imgui);
  ContextScope scope(*w.context);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  w.record.recording = !screenshot.empty();
  if (w.record.recording) w.record.Clear();
  // The camera pictures first: the UI shows them this frame.
  if (rasterise) w.renderTargets.Draw(*w.world, w.record.recording);
  // The world lies beneath the UI: its labels go into the list before the UI does.
  w.world->PaintOverlays(*ImGui::GetBackgroundDrawList(), w.width, w.height, w.record);
  // List order is paint order: the dark layer covers the world's labels added above and leaves the
  // interface added below at full brightness.
  PaintLensDarkness(*ImGui::GetBackgroundDrawList(), w.width, w.height);
  w.uiPainter.Paint(*ImGui::GetBackgroundDrawList(), static_cast<float>(w.height), w.record);
  if (w.record.recording) {
    w.renderTargets.AddToRecord(w.record);
    AddRecordDetails(w.record);
  }
  // Also ends the ImGui frame, which must happen before the next NewFrame, so it comes before the
  // early return.
  ImGui::Render();
  if (!rasterise) {
    w.record.recording = false;
    return true;
  }
  glViewport(0, 0, w.width, w.height);
  glClearColor(0.08f, 0.09f, 0.11f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  w.world->Draw(w.width, w.height, w.record);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // The record must still be filled here, since SaveFrame writes it next to the picture. A failed
  // save does not stop the swap.
  const bool saved = screenshot.empty() || SaveFrame(screenshot);
  w.record.recording = false;
  SDL_GL_SwapWindow(w.window);
  return saved;
}

// The one place that changes the flag, so F3 and outside callers stay in step with both painters.
void GameWindow::SetDebugOverlay(bool on) {
  Impl& w = *impl_;
  w.debugOverlay = on;
  w.world->set_colliderOverlay(on);
  w.uiPainter.set_showSpriteNames(on);
}

bool GameWindow::SaveFrame(const std::filesystem::path& file) const {
  const Impl& w = *impl_;
  // Read before the swap: the back buffer is undefined after it.
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w.width) * static_cast<std::size_t>(w.height) * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w.width, w.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL returns the bottom row first and PNG stores the top row first. The setting is global to
  // stb_image_write and stays on for later writes.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(file.string().c_str(), w.width, w.height, 4, pixels.data(), w.width * 4)) {
    Log::Error("window: could not write the screenshot " + file.string());
    return false;
  }
  const FrameRecordFile::Frame frame{w.context->scenes().GetActiveScene().name, w.width, w.height};
  // Reached only once the PNG is written, so a failed picture leaves no new record.
  return FrameRecordFile::Write(FrameRecordFile::Beside(file), w.record, frame);
}

}  // namespace engine
