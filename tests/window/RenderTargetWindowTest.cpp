#include <gtest/gtest.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/camera/Camera.h"
#include "engine/camera/RenderTexture.h"
#include "engine/render/MeshShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/GameWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"
#include "tests/window/GameRun.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::ContextScope;
using engine::GameObject;
using engine::GameWindow;
using engine::MeshShape;
using engine::RawImage;
using engine::RectTransform;
using engine::RenderTexture;
using engine::Vector2;
using engine::Vector3;

constexpr int kPictureLayer = 29;

GameObject& AddBox(const char* name, Vector3 at, Color color, int layer) {
  GameObject& go = GameObject::Create(name);
  go.set_layer(layer);
  go.transform().set_position(at);
  go.AddComponent<MeshShape>().Set(MeshShape::Shape::Box, Vector3(1), color);
  return go;
}

const nlohmann::json* FindShape(const nlohmann::json& shapes, const std::string& path) {
  for (const nlohmann::json& s : shapes) {
    if (s.at("path") == path) return &s;
  }
  return nullptr;
}

// A camera drawing a layer of its own into a texture, shown by a raw image in a real window: the
// picture shows that camera's shapes, and the screen's view leaves that layer out.
TEST(RenderTargetWindowTest, ATextureCamerasShapesShowInTheRawImageAndNowhereElse) {
  const std::string xvfb = XVFB_PROGRAM;
  if (xvfb.empty()) GTEST_SKIP() << "no Xvfb to give the window a display";
  const VirtualDisplay display(xvfb, 640, 480);
  setenv("DISPLAY", display.name().c_str(), 1);
  testing_support::TestWorld world;
  ContextScope scope(world.client(0));

  GameObject& eye = GameObject::Create("eye");
  eye.set_tag("MainCamera");
  eye.transform().set_position(Vector3(0, 5, -5));
  eye.transform().LookAt(Vector3(0));
  eye.AddComponent<Camera>();
  AddBox("world", Vector3(0), Color{0.9f, 0.1f, 0.1f, 1}, 0);
  // On the picture's layer, in plain sight of the main camera: it must not show there.
  AddBox("stray", Vector3(1.5f, 0, 0), Color{0.1f, 0.1f, 0.9f, 1}, kPictureLayer);

  AddBox("board", Vector3(0, -1000, 0), Color{0.1f, 0.9f, 0.1f, 1}, kPictureLayer);
  // Off to one side of the picture: a flipped picture would show it on the other.
  AddBox("mark", Vector3(0.7f, -1000, 0.9f), Color{0.95f, 0.9f, 0.1f, 1}, kPictureLayer).transform().set_localScale(Vector3(0.4f));
  GameObject& boardEye = GameObject::Create("boardEye");
  boardEye.transform().set_position(Vector3(0, -997, 0));
  boardEye.transform().set_rotation(engine::Quat::Euler(90, 0, 0));  // straight down, +z up the picture
  auto& boardCamera = boardEye.AddComponent<Camera>();
  boardCamera.set_cullingMask(1u << kPictureLayer);
  boardCamera.set_targetTexture(RenderTexture{"Board", 64, 64});

  GameObject& canvas = GameObject::Create<RectTransform>("Canvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& pictureObject = GameObject::Create<RectTransform>("picture", &canvas.transform());
  dynamic_cast<RectTransform&>(pictureObject.transform()).set_sizeDelta(Vector2(200, 200));
  pictureObject.AddComponent<RawImage>().set_texture("Board");

  testing_support::TempFolder folder;
  const std::filesystem::path png = folder.path() / "shot.png";
  {
#if defined(__SANITIZE_ADDRESS__)
    // The display's GL and bus libraries keep allocations of their own past the window's end.
    __lsan::ScopedDisabler driverAllocations;
#endif
    std::unique_ptr<GameWindow> window = GameWindow::Open(world.client(0), "render target", 640, 480);
    ASSERT_NE(window, nullptr);
    world.Step();
    ASSERT_TRUE(window->Render(png));
  }

  std::ifstream in(std::filesystem::path(png).concat(".json"));
  const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(record.is_discarded());
  const nlohmann::json& shapes = record.at("shapes");
  const nlohmann::json* board = FindShape(shapes, "board");
  ASSERT_NE(board, nullptr) << "the picture's shape is recorded";
  EXPECT_EQ(board->value("target", ""), "Board");
  const nlohmann::json* picture = nullptr;
  for (const nlohmann::json& w : record.at("widgets")) {
    if (w.at("path") == "Canvas/picture") picture = &w;
  }
  ASSERT_NE(picture, nullptr);
  const float px = picture->at("rect").at("x"), py = picture->at("rect").at("y");
  const float pw = picture->at("rect").at("width"), ph = picture->at("rect").at("height");
  const nlohmann::json& rect = board->at("rect");
  const float bx = rect.at("x"), by = rect.at("y"), bw = rect.at("width"), bh = rect.at("height");
  EXPECT_GT(bw, 0);
  EXPECT_GE(bx, px);
  EXPECT_LE(bx + bw, px + pw);
  EXPECT_GE(by, py);
  EXPECT_LE(by + bh, py + ph);
  // Centred under its camera, so in the middle of the picture.
  EXPECT_NEAR(bx + bw / 2, px + pw / 2, 2);
  EXPECT_NEAR(by + bh / 2, py + ph / 2, 2);
  EXPECT_NE(FindShape(shapes, "world"), nullptr);
  EXPECT_EQ(FindShape(shapes, "stray"), nullptr) << "the picture's layer stays out of the screen's view";

  int width = 0, height = 0, channels = 0;
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels(stbi_load(png.c_str(), &width, &height, &channels, 3),
                                                                     &stbi_image_free);
  ASSERT_NE(pixels, nullptr);
  auto pixel = [&](int x, int y) { return pixels.get() + (static_cast<std::size_t>(y) * width + x) * 3; };
  const unsigned char* centre = pixel(static_cast<int>(px + pw / 2), static_cast<int>(py + ph / 2));
  EXPECT_GT(centre[1], 2 * centre[0]) << "the board's green shows in the middle of the picture";
  EXPECT_GT(centre[1], 2 * centre[2]);
  // The mark where the board camera's own mapping puts it: texture pixels, origin bottom-left.
  const Vector3 markPixel = boardCamera.WorldToScreenPoint(Vector3(0.7f, -999.5f, 0.9f));
  const unsigned char* mark = pixel(static_cast<int>(px + markPixel.x / 64 * pw), static_cast<int>(py + (64 - markPixel.y) / 64 * ph));
  EXPECT_GT(mark[0], 2 * mark[2]) << "the mark's yellow where the camera maps it";
  EXPECT_GT(mark[1], 2 * mark[2]);
  // Where the stray box would stand on the screen: not blue.
  const nlohmann::json* world0 = FindShape(shapes, "world");
  const float worldRight = world0->at("rect").at("x").get<float>() + world0->at("rect").at("width").get<float>();
  const unsigned char* strayPlace = pixel(static_cast<int>(worldRight) + 30, static_cast<int>(world0->at("rect").at("y").get<float>() + 10));
  EXPECT_FALSE(strayPlace[2] > 2 * strayPlace[0] && strayPlace[2] > 2 * strayPlace[1]);
}

}  // namespace
