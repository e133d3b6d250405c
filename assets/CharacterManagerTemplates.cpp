/*
 * Registers the template that builds a character manager by adding its component to the root
 * object.
 */
#include "assets/CharacterManagerTemplates.h"

#include "characters/CharacterManagerForGame.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

void AddCharacterManagerTemplates(engine::Resources& resources) {
  resources.AddTemplate("CharacterManagerForGame",
                        engine::Template{"CharacterManagerForGame", [](engine::GameObject& root) {
                                           // The builder captures nothing, so it can run for any
                                           // number of managers.
                                           root.AddComponent<CharacterManagerForGame>();
                                         }});
}
