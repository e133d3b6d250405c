#include "assets/PreviewTemplates.h"

#include "engine/resources/Resources.h"

void AddPreviewTemplates(engine::Resources& resources) {
  for (const char* name : {"LevelManagerForPreview", "CharacterManagerForPreview"}) {
    resources.AddTemplate(name, engine::Template{name, nullptr});
  }
}
