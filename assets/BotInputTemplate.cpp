/*
 * Registers a template whose builder adds a BotInput to the root object it is given.
 */
#include "assets/BotInputTemplate.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/GameObject.h"
#include "input/BotInput.h"

void AddBotInputTemplate(engine::Resources& resources) {
  // Makes repeated calls harmless, and lets a template registered earlier under this name win.
  if (resources.FindTemplate("BotInput")) return;
  resources.AddTemplate("BotInput", engine::Template{"BotInput", [](engine::GameObject& root) {
                                                      root.AddComponent<BotInput>();
                                                    }});
}
