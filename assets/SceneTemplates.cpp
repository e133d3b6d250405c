/*
 * Gathers the game's templates into one Resources object, mostly by calling the registration
 * function of each area in turn. Two are written out here: the input manager and the title morph,
 * whose clip shows one child at a time while turning their parent. The config goes only to the
 * location and dice templates. The morph's children and its clip both follow the order of
 * kMorphSlots, which ties a slot to its second.
 */
#include "assets/SceneTemplates.h"

#include <string>

#include "assets/BotInputTemplate.h"
#include "assets/CharacterManagerTemplates.h"
#include "assets/CharacterTemplate.h"
#include "assets/DiceTemplates.h"
#include "assets/LevelManagerTemplates.h"
#include "assets/LocationTemplates.h"
#include "assets/PreviewTemplates.h"
#include "assets/ProgressionTemplates.h"
#include "assets/ServiceTemplates.h"
#include "assets/TutorialTemplates.h"
#include "data/BaseDataObject.h"
#include "engine/anim/Animation.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "input/InputManager.h"

namespace {

void AddManagers(engine::Resources& resources) {
  resources.AddTemplate("InputManager", engine::Template{"InputManager", [](engine::GameObject& root) {
                                                           root.AddComponent<InputManager>();
                                                         }});
  AddLevelManagerTemplates(resources);
  AddCharacterManagerTemplates(resources);
  AddProgressionTemplates(resources);
  AddServiceTemplates(resources);
  AddTutorialTemplates(resources);
  AddPreviewTemplates(resources);
}

// The title's die turns slowly and changes shape once a second, one slot's model at a time.
engine::AnimationClip MorphClip() {
  engine::AnimationClip clip;
  clip.name = "Morph";
  // One second per slot, so three slots give a three-second loop.
  clip.length = static_cast<float>(kMorphSlots.size());
  clip.loop = true;
  clip.sample = [](engine::GameObject& morph, float t) {
    // At t = 2.4 the cast gives 2, the third slot; the remainder brings t = 3.0, the very end,
    // back to slot 0 instead of hiding every child.
    const std::size_t shown = static_cast<std::size_t>(t) % kMorphSlots.size();
    for (std::size_t i = 0; i < morph.childCount(); ++i) morph.child(i)->SetActive(i == shown);
    // 120 degrees a second makes 360 over three seconds, so the loop closes without a jump; four
    // slots would end at 480 and snap.
    morph.transform().localRotation = engine::Quaternion::Euler({0, t * 120, 0});
  };
  return clip;
}

void AddMorph(engine::Resources& resources) {
  resources.AddTemplate("morph_anim", engine::Template{"morph_anim", [](engine::GameObject& root) {
                                                         engine::GameObject& morph =
                                                             root.scene().CreateObject("Morph", &root);
                                                         // Create the children in slot order with nothing
                                                         // before them, as the clip picks them by index.
                                                         for (std::string_view slot : kMorphSlots) {
                                                           root.scene().CreateObject(std::string(slot), &morph);
                                                         }
                                                         auto& animation = morph.AddComponent<engine::Animation>();
                                                         animation.AddClip(MorphClip());
                                                         animation.defaultClip = "Morph";
                                                         animation.playAutomatically = true;
                                                       }});
}

// The tables and surroundings of every location, with their meshes and materials.
void AddLocations(engine::Resources& resources, const BaseDataObject& config) {
  RegisterLocationTemplates(resources, config);
}

}  // namespace

void RegisterSceneTemplates(engine::Resources& resources, const BaseDataObject& config) {
  AddManagers(resources);
  AddMorph(resources);
  AddLocations(resources, config);
  AddDiceTemplates(resources, config);
  AddCharacterTemplate(resources);
  AddBotInputTemplate(resources);
}
