/*
 * Registers the templates of a small 3D board that its own camera draws into a texture. The
 * board's builder lays out floor, parents and camera, then hands MinerBoard the templates of the
 * cell and the two effects, found by name. Gems are registered from a table under their prefab
 * names and are not part of that hand-over. The pieces share one layer, the only one the camera
 * draws, and their sizes derive from the cell step.
 */
#include "src/scenes/MinerBoardTemplates.h"

#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Template.h"
#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/MeshShape.h"
#include "engine/tween/Tweens.h"
#include "src/eventmodes/miner/BoardCell.h"
#include "src/eventmodes/miner/BoardGem.h"
#include "src/eventmodes/miner/MinerBoard.h"

namespace scenes {

namespace {

using eventmodes::miner::MinerBoard;

constexpr int kLayer = engine::PhysicsLayers::MinerBoard;
// Far below anything of the menu, so no other camera ever frames it.
const engine::Vector3 kBoardPosition(0, -1000, 0);
// Across the 0.177 or so that the camera sees, a cell step of 0.038 covers about 110 of these
// pixels.
constexpr int kTexturePixels = 512;
// Straight above the board, framing its 0.152 width with a small margin.
constexpr float kCameraHeight = 0.33f;
// In degrees. At the cells' centre plane the view spans 2 * 0.33 * tan(15), about 0.177, against 4
// * 0.038 = 0.152 for the cells. Height and angle must be changed together to keep that margin.
constexpr float kCameraFieldOfView = 30;

constexpr const char* kCell = "MinerBoardCell";
constexpr const char* kCellDestroyFx = "MinerCellDestroyFx";
constexpr const char* kGemCollectFx = "MinerGemCollectFx";

// A cell of a 4 x 4 board: the step between cell centres is 0.038.
constexpr float kCellStep = 0.038f;
constexpr float kCellWidth = 0.036f;
constexpr float kCellHeight = 0.02f;
// Gems lie inside the cells' slab, so a closed cell always takes the ray first.
constexpr float kGemHeight = 0.008f;

constexpr engine::Color kCellColor{0.45f, 0.36f, 0.28f, 1};
constexpr engine::Color kCellTopColor{0.58f, 0.48f, 0.38f, 1};
constexpr engine::Color kFloorColor{0.2f, 0.16f, 0.13f, 1};
constexpr engine::Color kDustColor{0.62f, 0.54f, 0.45f, 1};
constexpr engine::Color kSparkColor{1.0f, 0.95f, 0.6f, 1};

// A gem's template name and its footprint in whole cells. The name points at a string literal, so
// the copy a builder keeps stays valid.
struct GemLook {
  const char* prefab;
  int width;   // cells across x, unturned
  int height;  // cells along z, unturned
  engine::Color color;
};

// The gem models the miner configuration names, by their authored size.
constexpr GemLook kGems[] = {
    {"MinerGemEmerald", 1, 2, {0.15f, 0.8f, 0.35f, 1}},
    {"MinerGemSapphire", 1, 3, {0.2f, 0.4f, 0.95f, 1}},
    {"MinerGemAmethyst", 1, 4, {0.65f, 0.3f, 0.9f, 1}},
    {"MinerGemRuby", 2, 2, {0.9f, 0.15f, 0.2f, 1}},
    {"MinerGemDiamond", 3, 3, {0.75f, 0.95f, 1.0f, 1}},
};

// Sets the layer on each child itself, because the camera's mask leaves out an object on another
// layer.
engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector3 localPosition = engine::Vector3(0)) {
  engine::GameObject& go = engine::GameObject::Create(name, &parent.transform());
  go.set_layer(kLayer);
  go.transform().set_localPosition(localPosition);
  return go;
}

void RegisterBoard() {
  engine::TemplateRegistry::Get().Register(MinerBoard::kTemplate, [](engine::GameObject& go) {
    go.set_layer(kLayer);
    go.transform().set_position(kBoardPosition);
    engine::GameObject& content = Child(go, "content");
    // The floor's top lies at -0.02 + 0.005 = -0.015, a little under the cells' bottom at -0.01,
    // so the two faces never coincide.
    Child(content, "floor", engine::Vector3(0, -kCellHeight, 0))
        .AddComponent<engine::MeshShape>()
        .Set(engine::MeshShape::Shape::Box, engine::Vector3(0.17f, 0.01f, 0.17f), kFloorColor);
    // Cells and gems get separate parents, both at the content's origin, so local positions under
    // either mean the same place.
    engine::GameObject& cells = Child(content, "cells");
    engine::GameObject& gems = Child(content, "gems");
    engine::GameObject& eye = Child(content, "camera", engine::Vector3(0, kCameraHeight, 0));
    // Looking straight down: row 0 at the picture's top, column 0 at its left.
    eye.transform().set_localRotation(engine::Quat::Euler(90, 0, 0));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.set_fieldOfView(kCameraFieldOfView);
    camera.set_nearClipPlane(0.01f);
    // The floor's underside is about 0.355 from the camera, well inside this range, while the menu
    // some 1000 units above is far outside it.
    camera.set_farClipPlane(1);
    camera.set_cullingMask(1u << kLayer);
    camera.set_targetTexture(engine::RenderTexture{MinerBoard::kTexture, kTexturePixels, kTexturePixels});
    auto& board = go.AddComponent<MinerBoard>();
    // The lookups run when a board is built, not when it is registered. The values go in by
    // position, and the neighbouring templates and the two parents look alike to the compiler, so
    // keep their order.
    board.Init({&camera, engine::TemplateRegistry::Get().Find(kCell), engine::TemplateRegistry::Get().Find(kCellDestroyFx),
                engine::TemplateRegistry::Get().Find(kGemCollectFx), &cells.transform(), &gems.transform(), &content});
  });
}

void RegisterCell() {
  engine::TemplateRegistry::Get().Register(kCell, [](engine::GameObject& go) {
    go.set_layer(kLayer);
    go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box,
                                             engine::Vector3(kCellWidth, kCellHeight, kCellWidth), kCellColor);
    // Wider than the drawn box: the colliders of neighbouring cells meet, so a ray cannot slip
    // through the 0.002 gap seen between them.
    go.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(kCellStep, kCellHeight, kCellStep));
    go.AddComponent<eventmodes::miner::BoardCell>();
    // Centred on the cell's top face, the plate stands 0.001 proud of it, which keeps the two
    // surfaces from flickering.
    Child(go, "top", engine::Vector3(0, kCellHeight * 0.5f, 0))
        .AddComponent<engine::MeshShape>()
        .Set(engine::MeshShape::Shape::Box, engine::Vector3(kCellWidth * 0.8f, 0.002f, kCellWidth * 0.8f), kCellTopColor);
  });
}

void RegisterGem(const GemLook& look) {
  engine::TemplateRegistry::Get().Register(look.prefab, [look](engine::GameObject& go) {
    go.set_layer(kLayer);
    // The factor 0.85 leaves a rim inside the footprint: a 1 by 3 gem measures 0.0323 by 0.0969.
    const engine::Vector3 size(kCellStep * static_cast<float>(look.width) * 0.85f, kGemHeight,
                               kCellStep * static_cast<float>(look.height) * 0.85f);
    // The look hangs on a child, so BoardGem can change the model's transform without changing the
    // collider on the root.
    engine::GameObject& model = Child(go, "model");
    model.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, size, look.color);
    // A lighter plate on top. Each channel c becomes 0.6c + 0.4, which stays within 1: ruby's red
    // goes from 0.9 to 0.94, its green from 0.15 to 0.49.
    Child(model, "facet", engine::Vector3(0, kGemHeight * 0.5f, 0))
        .AddComponent<engine::MeshShape>()
        .Set(engine::MeshShape::Shape::Box, engine::Vector3(size.x * 0.6f, 0.002f, size.z * 0.6f),
             engine::Color{look.color.r * 0.6f + 0.4f, look.color.g * 0.6f + 0.4f, look.color.b * 0.6f + 0.4f, 1});
    auto& collider = go.AddComponent<engine::BoxCollider>();
    collider.set_size(engine::Vector3(size.x, kGemHeight, size.z));
    // Starts disabled, so a new gem takes no rays; BoardGem gets the collider along with the
    // model.
    collider.set_enabled(false);
    go.AddComponent<eventmodes::miner::BoardGem>().Init(collider, model.transform());
  });
}

// Bits of rock thrown out of a broken cell; the board removes the effect after its 3 s.
void RegisterCellDestroyFx() {
  engine::TemplateRegistry::Get().Register(kCellDestroyFx, [](engine::GameObject& go) {
    go.set_layer(kLayer);
    constexpr float kBit = 0.008f;
    const engine::Vector3 directions[] = {{1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};
    for (const engine::Vector3& d : directions) {
      engine::GameObject& bit = Child(go, "bit");
      bit.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(kBit), kDustColor);
      // The tweens start as the effect is built. A bit in direction (1, 0, 1) ends at (0.02, 0.01,
      // 0.02) after 0.4 s and goes on shrinking until 0.5 s, well before the effect is removed.
      engine::Tweens::LocalMove(bit.transform(), d * 0.02f + engine::Vector3(0, 0.01f, 0), 0.4f)->SetLink(bit);
      engine::Tweens::Scale(bit.transform(), 0.0f, 0.5f)->SetLink(bit);
    }
  });
}

// A flash over a collected gem.
void RegisterGemCollectFx() {
  engine::TemplateRegistry::Get().Register(kGemCollectFx, [](engine::GameObject& go) {
    go.set_layer(kLayer);
    // Raised to the level of the cells' top faces, clear of the gem's own top at about 0.005.
    engine::GameObject& spark = Child(go, "spark", engine::Vector3(0, 0.01f, 0));
    spark.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(0.03f), kSparkColor);
    engine::Tweens::Scale(spark.transform(), 0.0f, 0.6f)->SetLink(spark);
  });
}

}  // namespace

void RegisterMinerBoardTemplates() {
  // The parts first: the board finds them by name as it is built.
  RegisterCell();
  for (const GemLook& look : kGems) RegisterGem(look);
  RegisterCellDestroyFx();
  RegisterGemCollectFx();
  RegisterBoard();
}

}  // namespace scenes
