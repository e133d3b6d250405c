#include "assets/TutorialTemplates.h"

#include "engine/resources/Resources.h"

void AddTutorialTemplates(engine::Resources& resources) {
  for (const char* name : {"TutorialManager", "LevelManagerForTutorial", "CharacterManagerForTutorial"}) {
    resources.AddTemplate(name, engine::Template{name, nullptr});
  }
}
