/*
 * Builds small scenes in memory, runs RenderQueue::Collect on them and compares the queue's lists
 * with what the scene holds. The accessors are read after a Collect and describe that pass, so a
 * change to the scene shows only after the next one. Some tests collect once from a fresh queue to
 * check selection, order and matrices. Others keep one queue over several passes and change the
 * scene in between, to catch results remembered from an earlier frame that no longer hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FixtureScene.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/RenderQueue.h"

namespace {

// The tolerance is absolute, to absorb the rounding between a matrix and a chain of transforms; it
// suits the small coordinates used here.
void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Each call makes a separate material, so a test that wants objects to share one keeps the pointer
// and passes it again.
std::shared_ptr<engine::Material> Colour(engine::Color color, bool transparent = false) {
  auto material = std::make_shared<engine::Material>("m", color);
  material->transparent = transparent;
  return material;
}

// The errors told to the console while it lives, a line each.
class CapturedErrors {
 public:
  // The sink is swapped while previous_ is initialised, so the old one is held from the moment the
  // new one is in place.
  CapturedErrors()
      : previous_(engine::Console::SetSink([this](engine::Console::Level level, std::string_view line) {
          // Lines of other levels are dropped, and nothing is passed on to the previous sink. The
          // added newline lets a test count the messages.
          if (level == engine::Console::Level::Error) text_ += std::string(line) + "\n";
        })) {}
  // The installed sink holds this object's address, and a copy would put the previous sink back a
  // second time. Declaring these also leaves the class without a move.
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;
  ~CapturedErrors() { engine::Console::SetSink(std::move(previous_)); }
  std::string text() const { return text_; }

 private:
  // Must stay declared before previous_: members are initialised in this order, and the sink
  // installed by previous_'s initialiser may write here at once.
  std::string text_;
  engine::Console::Sink previous_;
};

// Keeps the queue's own order, so a test expecting several different meshes must put its expected
// list in that order too.
std::vector<const engine::Mesh*> DrawnMeshes(const frontend::RenderQueue& queue) {
  std::vector<const engine::Mesh*> meshes;
  for (const frontend::DrawItem& item : queue.opaque()) meshes.push_back(item.mesh);
  return meshes;
}

}  // namespace

// The world matrix must place every vertex where the engine's own transform puts it, through
// parents that move, turn and scale.
TEST(RenderQueue, WorldMatricesAgreeWithTheTransformChain) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::GameObject& parent = scene.CreateObject("Parent");
  parent.transform().localPosition = {1, 2, 5};
  parent.transform().localRotation = engine::Quaternion::Euler({10, 90, 30});
  parent.transform().localScale = {2, 1, 0.5f};
  engine::GameObject& child =
      fixture::AddRenderer(scene, "Child", "Meshes/Box", Colour(fixture::kTable), {1, 0, 3}, {1, 3, 1});
  // False keeps the local position and scale as given, now measured from the parent. The parent's
  // uneven scale over a turned child also skews it, which a matrix built from one position,
  // rotation and scale could not reproduce.
  child.SetParent(&parent, false);
  child.transform().localRotation = engine::Quaternion::Euler({0, -45, 20});

  frontend::RenderQueue queue;
  queue.Collect(scene);
  ASSERT_EQ(queue.opaque().size(), 1u);
  // The origin checks the translation alone; the other points bring in rotation and scale, and
  // unequal coordinates reveal swapped axes.
  for (engine::Vector3 p : {engine::Vector3{0, 0, 0}, engine::Vector3{0.5f, -0.5f, 0.5f}, engine::Vector3{1, 2, 3}}) {
    ExpectNear(queue.opaque()[0].model.TransformPoint(p), child.transform().TransformPoint(p));
  }
}

// One renderer meets every condition and each of the others fails just one: its own active flag,
// the component's enabled flag, a mesh that resolves, a material, or an active parent. They share
// one position, so the view cannot be what separates them.
TEST(RenderQueue, TakesOnlyWhatIsActiveEnabledAndDrawable) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  // Added before the active camera, so a queue that simply took the first camera it met would
  // fail.
  engine::GameObject& hiddenCamera = fixture::AddCamera(scene);
  hiddenCamera.SetActive(false);
  engine::GameObject& camera = fixture::AddCamera(scene);
  camera.transform().localPosition = {0, 1, 2};
  auto table = Colour(fixture::kTable);
  const engine::Vector3 ahead{0, 0, 5};
  fixture::AddRenderer(scene, "Shown", "Meshes/Box", table, ahead);
  fixture::AddRenderer(scene, "Hidden", "Meshes/Box", table, ahead).SetActive(false);
  fixture::AddRenderer(scene, "Disabled", "Meshes/Box", table, ahead).GetComponent<engine::MeshRenderer>()->SetEnabled(false);
  fixture::AddRenderer(scene, "NoMesh", "Meshes/Missing", table, ahead);
  fixture::AddRenderer(scene, "NoMaterial", "Meshes/Box", nullptr, ahead);
  engine::GameObject& parentHidden = scene.CreateObject("Folder");
  fixture::AddRenderer(scene, "UnderHidden", "Meshes/Box", table, ahead).SetParent(&parentHidden);
  parentHidden.SetActive(false);

  frontend::RenderQueue queue;
  queue.Collect(scene);
  EXPECT_EQ(queue.opaque().size(), 1u);
  ASSERT_NE(queue.camera(), nullptr);
  EXPECT_EQ(&queue.camera()->gameObject(), &camera);
  ExpectNear(queue.cameraPosition(), {0, 1, 2});
  EXPECT_FALSE(queue.hasLight());
}

// Opaque order serves batching, while transparent order serves blending: a near surface must be
// drawn over what is already behind it.
TEST(RenderQueue, GroupsOpaqueBatchesAndSortsTransparentBackToFront) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  fixture::AddCamera(scene).transform().localPosition = {0, 0, 0};
  auto red = Colour({1, 0, 0, 1});
  auto blue = Colour({0, 0, 1, 1});
  auto glass = Colour({1, 1, 1, 0.5f}, true);
  // Interleaved on purpose: the queue must bring equal mesh and material together.
  for (int i = 0; i < 3; ++i) {
    fixture::AddRenderer(scene, "Red", "Meshes/Box", red, {0, 0, float(i)});
    fixture::AddRenderer(scene, "Blue", "Meshes/Box", blue, {0, 0, float(i)});
    fixture::AddRenderer(scene, "RedPlane", "Meshes/Plane", red, {0, 0, float(i)});
  }
  // Neither this order nor its reverse runs from far to near, so the expected 20, 10, 5 can come
  // only from sorting.
  for (float z : {5.0f, 20.0f, 10.0f}) fixture::AddRenderer(scene, "Glass", "Meshes/Plane", glass, {0, 0, z});

  frontend::RenderQueue queue;
  queue.Collect(scene);
  // Counts stretches of neighbours that can share a batch, starting at one for the first item. The
  // nine objects form three mesh and material pairs; left in creation order they would give nine
  // runs.
  int runs = 1;
  for (std::size_t i = 1; i < queue.opaque().size(); ++i) runs += queue.opaque()[i].SharesBatchWith(queue.opaque()[i - 1]) ? 0 : 1;
  EXPECT_EQ(runs, 3);
  ASSERT_EQ(queue.transparent().size(), 3u);
  EXPECT_FLOAT_EQ(queue.transparent()[0].cameraDistance, 20);
  EXPECT_FLOAT_EQ(queue.transparent()[1].cameraDistance, 10);
  EXPECT_FLOAT_EQ(queue.transparent()[2].cameraDistance, 5);
}

// Two systems exist but only one is told to play; its kind and position show that the right one
// was collected.
TEST(RenderQueue, CollectsPlayingParticleSystemsOnly) {
  engine::Scene scene;
  engine::GameObject& burst = scene.CreateObject("Burst");
  burst.transform().localPosition = {3, 1, 4};
  auto& playing = burst.AddComponent<engine::ParticleSystem>();
  playing.kind = 2;
  scene.CreateObject("Idle").AddComponent<engine::ParticleSystem>();
  scene.Step(0.1f);
  playing.Play();

  frontend::RenderQueue queue;
  queue.Collect(scene);
  ASSERT_EQ(queue.particles().size(), 1u);
  EXPECT_EQ(queue.particles()[0].kind, 2);
  ExpectNear(queue.particles()[0].position, {3, 1, 4});
}

// What the camera cannot see costs nothing; what reaches into the view by its size stays.
TEST(RenderQueue, DropsWhatLiesWhollyOutsideTheView) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::GameObject& camera = fixture::AddCamera(scene);
  camera.transform().localPosition = {0, 0, 0};
  // Clearing the rotation makes the camera look along +z, which the positions below rely on.
  camera.transform().localRotation = {};
  auto table = Colour(fixture::kTable);
  fixture::AddRenderer(scene, "Ahead", "Meshes/Box", table, {0, 0, 10});
  fixture::AddRenderer(scene, "Behind", "Meshes/Box", table, {0, 0, -10});
  fixture::AddRenderer(scene, "FarLeft", "Meshes/Box", table, {-50, 0, 10});
  fixture::AddRenderer(scene, "BeyondFar", "Meshes/Box", table, {0, 0, 2000});
  // Same place as FarLeft, so only size separates them. With a box one unit wide it spans x from
  // -97.5 to -2.5, and at z = 10 a 60 degree view of aspect 0.5 reaches about 2.89 to each side.
  fixture::AddRenderer(scene, "WideLeft", "Meshes/Box", table, {-50, 0, 10}, {95, 1, 1});
  // Long and thin beside the view: its bounding sphere reaches in, its box does not.
  fixture::AddRenderer(scene, "LongBeside", "Meshes/Box", table, {-40, 0, 50}, {1, 1, 80});
  frontend::RenderQueue queue;
  queue.Collect(scene, 0.5f);
  std::vector<engine::Vector3> kept;
  for (const frontend::DrawItem& item : queue.opaque()) kept.push_back(item.model.translation());
  ASSERT_EQ(kept.size(), 2u);
  std::sort(kept.begin(), kept.end(), [](auto a, auto b) { return a.x < b.x; });
  ExpectNear(kept[0], {-50, 0, 10});
  ExpectNear(kept[1], {0, 0, 10});
}

// Meshes are remembered from frame to frame; a changed path, a mesh added later and renderers
// shifted in the walk must still draw what the resources hold now, and a missing mesh is told once.
TEST(RenderQueue, FollowsMeshPathsAndResourcesFromFrameToFrame) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  const engine::Mesh* box = scene.resources().FindMesh("Meshes/Box");
  const engine::Mesh* plane = scene.resources().FindMesh("Meshes/Plane");
  auto table = Colour(fixture::kTable);
  engine::GameObject& first = fixture::AddRenderer(scene, "First", "Meshes/Box", table, {});
  fixture::AddRenderer(scene, "Late", "Meshes/Late", table, {});
  frontend::RenderQueue queue;
  // Must exist before the first Collect, which is where the missing mesh is reported.
  CapturedErrors errors;

  queue.Collect(scene);
  EXPECT_EQ(DrawnMeshes(queue), (std::vector{box}));
  queue.Collect(scene);
  EXPECT_EQ(DrawnMeshes(queue), (std::vector{box}));

  // Nothing tells the queue about this assignment, so it has to compare the path itself on each
  // pass.
  first.GetComponent<engine::MeshRenderer>()->mesh = "Meshes/Plane";
  queue.Collect(scene);
  EXPECT_EQ(DrawnMeshes(queue), (std::vector{plane}));

  auto late = std::make_shared<const engine::Mesh>(fixture::BoxMesh());
  // The renderer is untouched and only the resources change, so a failed lookup must not be
  // remembered for good.
  scene.resources().AddMesh("Meshes/Late", late);
  queue.Collect(scene);
  std::vector<const engine::Mesh*> expected{plane, late.get()};
  // Equal materials leave the mesh to decide the order, and the queue goes by mesh address.
  // Addresses differ from run to run, so the expected list is sorted the same way.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(DrawnMeshes(queue), expected);

  // A new renderer ahead of the others takes the first slot of the walk.
  fixture::AddRenderer(scene, "Ahead", "Meshes/Box", table, {}).SetParent(&first);
  first.GetComponent<engine::MeshRenderer>()->mesh = "Meshes/Box";
  queue.Collect(scene);
  expected = {box, box, late.get()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(DrawnMeshes(queue), expected);

  const std::string told = errors.text();
  EXPECT_NE(told.find("\"Meshes/Late\" for Late"), std::string::npos) << told;
  // The first newline being the last character means exactly one line. Empty text would pass as
  // well, since size() - 1 then wraps round to npos; the check above rules that out.
  EXPECT_EQ(told.find("\n"), told.size() - 1) << "told once: " << told;
}

// A canvas, even a disabled one, keeps its meshes and labels to the interface; its particles
// still play in the world. A label's root is the outermost rect of a branch.
TEST(RenderQueue, LeavesCanvasMeshesAndLabelsToTheInterfaceButKeepsTheirParticles) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  auto table = Colour(fixture::kTable);
  auto addRect = [&](const char* name, engine::GameObject* parent) -> engine::GameObject& {
    engine::GameObject& object = scene.CreateObject(name, parent);
    object.AddComponent<engine::RectTransform>();
    return object;
  };
  engine::GameObject& label = addRect("Label", nullptr);
  engine::GameObject& inner = addRect("Inner", &label);
  // Has no rect, so it breaks the branch: Inner belongs under Label, while Deep starts a new root
  // below this object.
  engine::GameObject& plain = scene.CreateObject("Plain", &inner);
  engine::GameObject& deep = addRect("Deep", &plain);
  addRect("Hidden", nullptr).SetActive(false);
  engine::GameObject& board = scene.CreateObject("Board");
  board.AddComponent<engine::Canvas>().SetEnabled(false);
  addRect("Panel", &board);
  // The two dice use different meshes, so the drawn mesh alone tells which one was taken.
  fixture::AddRenderer(scene, "CanvasDie", "Meshes/Box", table, {}).SetParent(&board);
  engine::GameObject& sparkle = scene.CreateObject("Sparkle", &board);
  auto& particles = sparkle.AddComponent<engine::ParticleSystem>();
  fixture::AddRenderer(scene, "WorldDie", "Meshes/Plane", table, {});
  scene.Step(0.1f);
  particles.Play();

  frontend::RenderQueue queue;
  // The second pass must give the same lists, neither growing from the first nor losing anything
  // to what was remembered.
  for (int frame = 0; frame < 2; ++frame) {
    queue.Collect(scene);
    std::vector<const engine::GameObject*> labels;
    for (const auto& root : queue.labels()) labels.push_back(root.object);
    EXPECT_EQ(labels, (std::vector<const engine::GameObject*>{&label, &deep}));
    EXPECT_EQ(DrawnMeshes(queue), (std::vector{scene.resources().FindMesh("Meshes/Plane")}));
    EXPECT_EQ(queue.particles().size(), 1u);
  }
}

// World matrices are remembered while nothing they hang on moves; every change below must
// still reach the drawn matrix: a parent moved, a child shown again after its parent moved
// while it was hidden, a child hung one level up with its local values kept.
TEST(RenderQueue, WorldMatricesFollowEveryMoveFromFrameToFrame) {
  engine::Scene scene;
  fixture::AddMeshes(scene);
  engine::GameObject& top = scene.CreateObject("Top");
  engine::GameObject& holder = scene.CreateObject("Holder", &top);
  holder.transform().localPosition = {1, 0, 0};
  engine::GameObject& die = fixture::AddRenderer(scene, "Die", "Meshes/Box", Colour(fixture::kTable), {});
  die.SetParent(&holder, false);
  die.transform().localPosition = {0, 0, 5};
  frontend::RenderQueue queue;
  // A failed ASSERT leaves only this lambda, so the later steps still run. The engine's own
  // position is the reference, and only the translation is compared.
  auto expectDieDrawnWhereItIs = [&](const char* step) {
    SCOPED_TRACE(step);
    queue.Collect(scene);
    ASSERT_EQ(queue.opaque().size(), 1u);
    ExpectNear(queue.opaque()[0].model.translation(), die.transform().position());
  };

  expectDieDrawnWhereItIs("first frame");
  expectDieDrawnWhereItIs("nothing moved");
  holder.transform().localPosition = {2, 0, 0};
  expectDieDrawnWhereItIs("parent moved");
  die.transform().localRotation = engine::Quaternion::Euler({0, 90, 0});
  // The die's own turn leaves its position alone; this one swings it about the holder, from (2, 0,
  // 5) to a point at z = 0.
  holder.transform().localRotation = engine::Quaternion::Euler({0, 90, 0});
  expectDieDrawnWhereItIs("both turned");

  die.SetActive(false);
  queue.Collect(scene);
  holder.transform().localPosition = {3, 0, 0};
  // This pass sees the holder's move while the die is hidden. When the die returns the holder has
  // been still for a frame, so asking only whether the parent has just moved would leave the die
  // at its old place.
  queue.Collect(scene);
  die.SetActive(true);
  expectDieDrawnWhereItIs("shown again after its parent moved");

  // The die's local values stay the same and neither object moves, so only the change of parent
  // can reveal that the remembered matrix is stale.
  die.SetParent(&top, false);
  expectDieDrawnWhereItIs("hung one level up");
}
