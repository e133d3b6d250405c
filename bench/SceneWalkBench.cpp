#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "RatioReport.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A frame's walks over the scene tree: every active object's components asked what they are,
// as the draw list does (a canvas? a renderer, camera, light or particle system? a label's
// rect?). The scene is shaped like the field in play: about 820 active objects, tables and dice
// with game scripts beside their renderers and colliders, labels over the dice and a menu canvas.
// The goal: answering from the remembered types at least 4 times faster than asking
// dynamic_cast each time, which compares type names whenever a cast fails.

namespace {

// Game scripts: types the walk has to rule out, two levels below Component as many are.
class Script : public engine::Component {};
class TableScript : public Script {};
class DiceScript : public Script {};
class BotScript : public Script {};
class CellScript : public Script {};

engine::GameObject& Add(engine::Scene& scene, const std::string& name, engine::GameObject* parent) {
  return scene.CreateObject(name, parent);
}

void AddLabel(engine::Scene& scene, engine::GameObject& die) {
  engine::GameObject& root = Add(scene, "Label", &die);
  root.AddComponent<engine::RectTransform>();
  engine::GameObject& text = Add(scene, "Text", &root);
  text.AddComponent<engine::RectTransform>();
  text.AddComponent<engine::Text>();
}

void AddField(engine::Scene& scene) {
  engine::GameObject& field = Add(scene, "Field", nullptr);
  for (int line = 0; line < 55; ++line) {
    engine::GameObject& row = Add(scene, "Line", &field);
    row.AddComponent<CellScript>();
    for (int place = 0; place < 5; ++place) {
      engine::GameObject& table = Add(scene, "Table", &row);
      table.AddComponent<engine::MeshRenderer>();
      table.AddComponent<engine::BoxCollider>();
      table.AddComponent<TableScript>();
      engine::GameObject& top = Add(scene, "Top", &table);
      top.AddComponent<engine::MeshRenderer>();
    }
  }
  for (int bot = 0; bot < 11; ++bot) {
    engine::GameObject& die = Add(scene, "Die", &field);
    die.AddComponent<engine::MeshRenderer>();
    die.AddComponent<engine::BoxCollider>();
    die.AddComponent<DiceScript>();
    die.AddComponent<BotScript>();
    Add(scene, "Burst", &die).AddComponent<engine::ParticleSystem>();
    AddLabel(scene, die);
  }
}

void AddMenu(engine::Scene& scene) {
  engine::GameObject& canvas = Add(scene, "Canvas", nullptr);
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasGroup>();
  for (int panel = 0; panel < 8; ++panel) {
    engine::GameObject& panelObject = Add(scene, "Panel", &canvas);
    panelObject.AddComponent<engine::RectTransform>();
    panelObject.AddComponent<engine::Image>();
    for (int cell = 0; cell < 12; ++cell) {
      engine::GameObject& button = Add(scene, "Button", &panelObject);
      button.AddComponent<engine::RectTransform>();
      button.AddComponent<engine::Image>();
      button.AddComponent<engine::Button>();
      engine::GameObject& caption = Add(scene, "Caption", &button);
      caption.AddComponent<engine::RectTransform>();
      caption.AddComponent<engine::Text>();
    }
  }
}

engine::Scene& FieldScene() {
  static engine::Scene* scene = [] {
    auto* built = new engine::Scene();
    Add(*built, "Camera", nullptr).AddComponent<engine::Camera>();
    Add(*built, "Light", nullptr).AddComponent<engine::Light>();
    AddField(*built);
    AddMenu(*built);
    return built;
  }();
  return *scene;
}

// What one object tells the draw list, summed so nothing is optimised away.
struct Tally {
  std::size_t canvases = 0;
  std::size_t taken = 0;
  std::size_t labels = 0;
};

using Kinds = engine::ComponentKinds<engine::MeshRenderer, engine::Camera, engine::Light, engine::ParticleSystem,
                                     engine::Canvas, engine::RectTransform>;

void WalkByKinds(const engine::GameObject& object, bool parentHasRect, bool insideCanvas, Tally& tally) {
  if (!object.activeSelf()) return;
  Kinds::Mask kinds = 0;
  for (const auto& component : object.components()) kinds |= Kinds::Of(*component);
  insideCanvas = insideCanvas || (kinds & Kinds::Bit<engine::Canvas>());
  tally.canvases += (kinds & Kinds::Bit<engine::Canvas>()) ? 1 : 0;
  for (const auto& component : object.components()) {
    if (Kinds::Of(*component) & ~(Kinds::Bit<engine::Canvas>() | Kinds::Bit<engine::RectTransform>())) ++tally.taken;
  }
  const bool hasRect = kinds & Kinds::Bit<engine::RectTransform>();
  if (hasRect && !parentHasRect && !insideCanvas) ++tally.labels;
  for (std::size_t i = 0; i < object.childCount(); ++i) WalkByKinds(*object.child(i), hasRect, insideCanvas, tally);
}

template <class T>
T* CastingGetComponent(const engine::GameObject& object) {
  for (const auto& c : object.components()) {
    if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

// The walk as it was: a cast for each question.
void WalkByCasts(const engine::GameObject& object, bool insideCanvas, Tally& tally) {
  if (!object.activeSelf()) return;
  const bool canvas = CastingGetComponent<engine::Canvas>(object) != nullptr;
  insideCanvas = insideCanvas || canvas;
  tally.canvases += canvas ? 1 : 0;
  for (const auto& component : object.components()) {
    const engine::Component* c = component.get();
    if (dynamic_cast<const engine::MeshRenderer*>(c) || dynamic_cast<const engine::Camera*>(c) ||
        dynamic_cast<const engine::Light*>(c) || dynamic_cast<const engine::ParticleSystem*>(c)) {
      ++tally.taken;
    }
  }
  if (CastingGetComponent<engine::RectTransform>(object) &&
      !(object.parent() && CastingGetComponent<engine::RectTransform>(*object.parent()))) {
    bool underCanvas = false;
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
      underCanvas = underCanvas || CastingGetComponent<engine::Canvas>(*o);
    }
    if (!underCanvas) ++tally.labels;
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) WalkByCasts(*object.child(i), insideCanvas, tally);
}

void SceneWalkByKinds(benchmark::State& state) {
  engine::Scene& scene = FieldScene();
  for (auto _ : state) {
    Tally tally;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) WalkByKinds(*scene.root(i), false, false, tally);
    benchmark::DoNotOptimize(tally);
  }
}

void SceneWalkByCasts(benchmark::State& state) {
  engine::Scene& scene = FieldScene();
  for (auto _ : state) {
    Tally tally;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) WalkByCasts(*scene.root(i), false, tally);
    benchmark::DoNotOptimize(tally);
  }
}

// The interface's own walk for its canvases, once a frame for drawing and once for touches.
void RootCanvases(benchmark::State& state) {
  engine::Scene& scene = FieldScene();
  std::vector<engine::Canvas*> canvases;
  for (auto _ : state) {
    engine::CanvasWalker::RootCanvases(scene, canvases);
    benchmark::DoNotOptimize(canvases.data());
  }
}

}  // namespace

BENCHMARK(SceneWalkByKinds)->Name("SceneWalk.ByKinds");
BENCHMARK(SceneWalkByCasts)->Name("SceneWalk.ByCasts");
BENCHMARK(RootCanvases)->Name("SceneWalk.RootCanvases");

const bool kGoals[] = {RatioReport::AtLeastFaster("SceneWalk.ByKinds", "SceneWalk.ByCasts", 4)};
