/*
 * Checks that a die taken back from the idle pool cannot be told from a newly made one, and that
 * buff objects and removal behave over a die's life. The comparison rests on Describe, which turns
 * a die and its whole object tree into text, so a leftover of the earlier life shows up as a
 * difference between two strings. The tests change a die through its own methods and fields, step
 * the scene at thirty frames a second, and then look at the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "assets/CharacterTemplate.h"
#include "assets/DiceTemplates.h"
#include "characters/BuffAnimation.h"
#include "characters/Character.h"
#include "characters/DieFeedback.h"
#include "characters/CharacterManagerForGame.h"
#include "characters/IdleObjects.h"
#include "data/DataManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/core/BusTest.h"
#include "progression/UpgradeManager.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

long Milli(float value) { return std::lround(value * 1000); }

// Writes one line per object, indented by depth, and then recurses into the children in order, so
// a missing, extra or moved child changes the text. The tween count is there to expose an
// animation still running on a reused object.
void Describe(std::ostream& out, engine::GameObject& object, int depth) {
  const engine::Transform& t = object.transform();
  out << std::string(static_cast<std::size_t>(depth), ' ') << object.name() << (object.activeSelf() ? " on" : " off")
      << " p" << Milli(t.localPosition.x) << ',' << Milli(t.localPosition.y) << ',' << Milli(t.localPosition.z) << " r"
      << Milli(t.localRotation.x) << ',' << Milli(t.localRotation.y) << ',' << Milli(t.localRotation.z) << ','
      << Milli(t.localRotation.w) << " s" << Milli(t.localScale.x) << ',' << Milli(t.localScale.y) << ','
      << Milli(t.localScale.z) << " tweens " << object.scene().tweens().CountOn(t);
  // The first matching branch decides what is written. A component of another type adds only its
  // enabled flag and its place in the list, so state that play changes in a new component type
  // needs a branch of its own to be compared.
  for (const auto& component : object.components()) {
    out << " [" << (component->enabled() ? "" : "disabled ");
    if (auto* image = dynamic_cast<engine::Image*>(component.get())) {
      out << "image " << Milli(image->color.r) << ',' << Milli(image->color.g) << ',' << Milli(image->color.b) << ','
          << Milli(image->color.a) << " fill " << Milli(image->fillAmount());
    } else if (auto* text = dynamic_cast<engine::Text*>(component.get())) {
      out << "text \"" << text->text << '"';
    } else if (auto* slider = dynamic_cast<engine::Slider*>(component.get())) {
      out << "slider " << Milli(slider->value());
    } else if (auto* bob = dynamic_cast<BuffAnimation*>(component.get())) {
      out << "bob " << bob->currentStep << (bob->flyUp ? " up" : " down");
    } else if (auto* particles = dynamic_cast<engine::ParticleSystem*>(component.get())) {
      out << "particles " << (particles->isPlaying() ? "playing " : "still ") << Milli(particles->time());
    } else if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(component.get())) {
      out << "mesh " << renderer->mesh << ' ' << (renderer->sharedMaterial ? renderer->sharedMaterial->name : "none");
    } else {
      out << "component";
    }
    out << ']';
  }
  out << '\n';
  for (std::size_t i = 0; i < object.childCount(); ++i) Describe(out, *object.child(i), depth + 1);
}

// Everything a die shows or keeps that play changes, one line per part.
std::string Describe(Character& die) {
  std::ostringstream out;
  // Material and model go in by name, not by address, because two dice may hold different objects
  // that look the same. Either can be null and is then written as "none".
  out << "id " << die.CharacterId << " points " << die.FragPointsCount << " tier " << static_cast<int>(die.CurrentDice.Type)
      << " buff " << static_cast<int>(die.CurrentBuff) << " moving " << die.IsMovingNow << " spring " << die.IsSpringFlying
      << " cell " << die.CurrentCellId.x << ',' << die.CurrentCellId.y << " next " << die.NextCellId.x << ','
      << die.NextCellId.y << " start " << die.StartPosition.x << ',' << die.StartPosition.y << " jump "
      << Milli(die.AnimationStateLenght) << " colour " << (die.material() ? die.material()->name : "none")
      << " model " << (die.DiceObject ? die.DiceObject->name() : "none") << " skin " << die.customize().Id
      << " timer " << die.buffTimerRunning() << '\n';
  Describe(out, die.gameObject(), 0);
  return out.str();
}

// The shipped die and models, with the game's character manager to keep the models pool.
class CharacterReuseTest : public BusTest {
 protected:
  // The order matters: the dice templates are built from the loaded configuration, and the
  // templates must be registered before Make can instantiate "Character".
  void SetUp() override {
    BusTest::SetUp();
    DataManager::Configure({});
    DataManager::EnsureLoaded();
    scene = std::make_unique<engine::Scene>();
    managerObject = &scene->CreateObject("CharacterManager");
    AddDiceTemplates(scene->resources(), DataManager::BaseData());
    AddCharacterTemplate(scene->resources());
    manager = &managerObject->AddComponent<CharacterManagerForGame>();
    GameManager flags;
    // TearDown pauses the game again, so the running state does not carry over into the next test.
    flags.PlayGame({});
    Frames(1);
  }

  void TearDown() override {
    GameManager flags;
    flags.PauseGame({});
    scene.reset();
    BusTest::TearDown();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene->Step(kFrame);
  }

  // Each die becomes a child of the manager's object. It has no idle pool until the test calls
  // ReturnTo.
  Character& Make() { return *scene->Instantiate("Character", managerObject)->GetComponent<Character>(); }

  IdleObjects idle;  // outlives the scene, as the manager's outlive its dice
  std::unique_ptr<engine::Scene> scene;
  // This pointer and the next lead into the scene and dangle once TearDown resets it.
  engine::GameObject* managerObject = nullptr;
  CharacterManagerForGame* manager = nullptr;
};

TEST_F(CharacterReuseTest, ADieDealtAgainAfterAFullLifeMatchesANewOne) {
  Character& used = Make();
  used.ReturnTo(&idle);
  // Taken before the die gets an id or a level, as the state ResetAsNew has to bring back.
  const std::string asMade = Describe(used);
  used.SetCharacterId(4);
  used.SetLevel(3);
  // The cells are written directly, without a move, to give the reset values to clear.
  used.StartPosition = used.CurrentCellId = used.NextCellId = {6, 2};
  used.transform().localPosition = {2.8f, 0, 42};
  used.SetMaterial(manager->DiceColors.back());
  used.BuffReceive(TableType::Buf1);  // helmet shown, ring counting down and bobbing
  used.PickUpItem();
  Frames(20);
  used.UpdateLevelText(40);  // a tier up: level-up effect, a new model, another label
  used.IsMovingNow = true;
  // Remove follows only five frames, about 0.17 s, after this tween starts. If it were left on the
  // transform, it would show in the count that Describe prints.
  scene->tweens().Jump(used.transform(), {2.8f, 0, 49}, 1, 2);
  Frames(5);
  used.Remove();
  Frames(12);  // the death effect plays out
  // The test never puts the die into the pool itself; it gets there after Remove, through the
  // ReturnTo at the start.
  ASSERT_EQ(idle.size(), 1u);
  ASSERT_FALSE(used.gameObject().activeSelf());

  // Being the same object matters, since the comparisons below would otherwise describe a die that
  // was not the one taken.
  ASSERT_EQ(idle.Take(), &used.gameObject());
  used.ResetAsNew();
  Character& fresh = Make();
  EXPECT_EQ(Describe(used), Describe(fresh));
  // The match with the fresh die is not enough alone: if play had altered something both dice
  // share, such as the template, they would still agree with each other but not with this earlier
  // text.
  EXPECT_EQ(Describe(used), asMade);

  // Set up alike, they stay alike: same model and label, and the same frame after frame.
  for (Character* die : {&used, &fresh}) {
    die->SetCharacterId(7);
    die->SetLevel(1);
  }
  Frames(3);
  std::string reused = Describe(used);
  std::string made = Describe(fresh);
  EXPECT_EQ(reused, made);
  // Without this, two dice that both failed to get a model would match as "none".
  EXPECT_NE(used.DiceObject, nullptr);
}

// Each buff shows its own object, drawn with a mesh, for as long as it runs: the helmet and the
// wings until their countdown ends, the spring until the landing spends it.
TEST_F(CharacterReuseTest, EachBuffShowsItsObjectWhileItRunsAndHidesItAfter) {
  using engine::GameObject;
  struct Case {
    const char* name;
    TableType buff;
    // A pointer to member, so that one row can pick its object out of whichever die the loop
    // makes.
    GameObject* Character::*object;
    bool spentByLanding;
  };
  for (const Case& c : {Case{"helmet", TableType::Buf1, &Character::ShieldBuff, false},
                        Case{"spring", TableType::Buf2, &Character::SpringBuff, true},
                        Case{"wings", TableType::Buf3, &Character::WingsBuff, false}}) {
    SCOPED_TRACE(c.name);
    Character& die = Make();
    die.SetCharacterId(DataManager::BaseData().DefaultPlayerId);
    die.SetLevel(1);
    die.BuffReceive(c.buff);
    Frames(1);
    // Goes through all three objects, so the other two must be hidden while the one under test is
    // shown.
    for (GameObject* Character::*other : {&Character::ShieldBuff, &Character::SpringBuff, &Character::WingsBuff}) {
      EXPECT_EQ((die.*other)->activeSelf(), other == c.object) << (die.*other)->name();
    }
    GameObject& shown = *(die.*c.object);
    const auto* renderer = shown.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::Mesh* mesh = scene->resources().FindMesh(renderer->mesh);
    ASSERT_NE(mesh, nullptr);
    // Finding the mesh is not enough, since an empty one would draw nothing.
    EXPECT_GT(mesh->indices.size(), 30u);
    if (c.spentByLanding) {
      // Stands in for the landing: only the field is cleared, and the object has to follow it by
      // the next frame.
      die.CurrentBuff = TableType::Empty;
      Frames(1);
    } else {
      const Buff& record = DataManager::CurrentLevelData().BuffDictionary.at(c.buff);
      // Seconds become frames at thirty a second, cut to a whole number, with three frames to
      // spare: 2.55 s gives 76.5, then 76, then 79 frames.
      Frames(static_cast<int>(UpgradeManager::CalcBuffDuration(record) * 30) + 3);
    }
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_EQ(die.CurrentBuff, TableType::Empty);
    // Each case starts with a new die, so this one is removed before the next is made.
    scene->Destroy(&die.gameObject());
    Frames(1);
  }
}

// A die taken off mid-jump, as at a win, has no landing to play: it goes as it always did.
TEST_F(CharacterReuseTest, ADieRemovedInTheAirVanishesAtOnce) {
  Character& die = Make();
  die.ReturnTo(&idle);
  die.SetCharacterId(3);
  die.SetLevel(1);
  // Set by hand to mark the die as in mid-jump; no tween is started.
  die.IsMovingNow = true;
  die.Remove();
  // No frame runs after Remove, so both checks must already hold when it returns.
  EXPECT_FALSE(die.Feedback->leaving());
  EXPECT_FALSE(die.DiceObject->activeSelf());
}

}  // namespace
