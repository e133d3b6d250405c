/*
 * Exercises Pool with real scene objects: a pool gets one template per key, objects are taken out,
 * handed back and taken again, and pointer comparisons tell reuse from creation. The fixture
 * supplies the parent that pooled objects live under and an unrelated object. Misuse is checked
 * through the text of the std::logic_error it raises.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Pool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

using engine::GameObject;
using engine::Template;
using ::testing::HasSubstr;

namespace {

class DiceModel : public engine::Component {};

// Instances carry the template's name, and the builder puts a DiceModel on the root, so the same
// template serves object pools and component pools.
Template Model(const std::string& name) {
  return {name, [](GameObject& root) { root.AddComponent<DiceModel>(); }};
}

class PoolTest : public ::testing::Test {
 protected:
  // Must stay first: members are initialised in declaration order, and both references below are
  // created from the scene.
  engine::Scene scene;
  GameObject& parent = scene.CreateObject("Pool");
  GameObject& elsewhere = scene.CreateObject("Elsewhere");
};

// The fallback text contains none of the fragments the tests look for, so a call that fails to
// throw fails the match. Other exception types pass through.
template <class Call>
std::string LogicErrorOf(Call call) {
  try {
    call();
  } catch (const std::logic_error& error) {
    return error.what();
  }
  return "no std::logic_error";
}

}  // namespace

TEST_F(PoolTest, ReturnedObjectsComeBackOldestFirstThenNewOnesAreMade) {
  Pool<std::string> pool(&parent, {{"d6", Model("Classic/d6")}});
  GameObject* a = pool.GetGameObjectOfType("d6");
  GameObject* b = pool.GetGameObjectOfType("d6");
  ASSERT_NE(a, b);
  EXPECT_EQ(a->parent(), &parent);
  EXPECT_EQ(a->name(), "Classic/d6");
  // Moved away so that the parent check below shows that handing an object back reparents it.
  a->SetParent(&elsewhere);

  pool.SetGameObjectOfType("d6", a);
  pool.SetGameObjectOfType("d6", b);
  for (GameObject* idle : {a, b}) {
    EXPECT_EQ(idle->parent(), &parent);
    EXPECT_FALSE(idle->activeSelf());
  }

  EXPECT_EQ(pool.GetGameObjectOfType("d6"), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(pool.GetGameObjectOfType("d6"), b);
  // The queue is empty again here, so a third object has to be made: a, b and this one give the
  // child count of 3.
  GameObject* third = pool.GetGameObjectOfType("d6");
  EXPECT_NE(third, a);
  EXPECT_NE(third, b);
  EXPECT_EQ(parent.childCount(), 3u);
}

TEST_F(PoolTest, KeysHaveSeparateQueues) {
  Pool<std::string> pool(&parent);
  pool.AddObjectPrefab("d4", Model("d4"));
  pool.AddObjectPrefab("d8", Model("d8"));
  GameObject* d4 = pool.GetGameObjectOfType("d4");
  // d4 lies idle while "d8" is asked for; one shared queue would hand it out under the wrong key.
  pool.SetGameObjectOfType("d4", d4);
  EXPECT_EQ(pool.GetGameObjectOfType("d8")->name(), "d8");
  EXPECT_EQ(pool.GetGameObjectOfType("d4"), d4);
}

TEST_F(PoolTest, ComponentPoolHandsOutTheComponentOfEachInstance) {
  Pool<std::string, DiceModel> pool(&parent, {{"d6", Model("d6")}});
  DiceModel* model = pool.GetGameObjectOfType("d6");
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->gameObject().parent(), &parent);

  pool.SetGameObjectOfType("d6", model);
  EXPECT_FALSE(model->gameObject().activeSelf());
  EXPECT_EQ(pool.GetGameObjectOfType("d6"), model);
  EXPECT_TRUE(model->gameObject().activeSelf());
}

TEST_F(PoolTest, MisuseThrowsNamingTheKey) {
  Pool<std::string> pool(&parent, {{"d6", Model("d6")}});
  EXPECT_THAT(LogicErrorOf([&] { pool.GetGameObjectOfType("d20"); }), HasSubstr("d20"));
  EXPECT_THAT(LogicErrorOf([&] { pool.SetGameObjectOfType("d20", &elsewhere); }), HasSubstr("d20"));
  EXPECT_THAT(LogicErrorOf([&] { pool.AddObjectPrefab("d6", Model("again")); }), HasSubstr("d6"));
  EXPECT_EQ(elsewhere.parent(), nullptr);  // an unregistered key leaves the object alone

  GameObject* object = pool.GetGameObjectOfType("d6");
  pool.SetGameObjectOfType("d6", object);
  // The refused second return must not queue the object again, which the two takes below confirm.
  EXPECT_THAT(LogicErrorOf([&] { pool.SetGameObjectOfType("d6", object); }), HasSubstr("twice"));
  EXPECT_EQ(pool.GetGameObjectOfType("d6"), object);
  EXPECT_NE(pool.GetGameObjectOfType("d6"), object);  // it was queued once only
}

TEST_F(PoolTest, ComponentPoolRejectsATemplateWithoutTheComponent) {
  // The template has no builder, so its instance lacks a DiceModel. Building the pool must still
  // succeed; the error comes on the first take.
  Pool<int, DiceModel> pool(&parent, {{7, Template{"bare", {}}}});
  EXPECT_THAT(LogicErrorOf([&] { pool.GetGameObjectOfType(7); }), HasSubstr("7"));
}
