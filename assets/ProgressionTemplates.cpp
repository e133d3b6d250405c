/*
 * Registers two templates by name, each with a function that puts a single manager component on
 * the root object it is given and sets nothing else, so both managers start from their own
 * defaults.
 */
#include "assets/ProgressionTemplates.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "progression/AchievementManager.h"
#include "progression/UpgradeManager.h"

void AddProgressionTemplates(engine::Resources& resources) {
  resources.AddTemplate("UpgradeManager", engine::Template{"UpgradeManager", [](engine::GameObject& root) {
                                                             root.AddComponent<UpgradeManager>();
                                                           }});
  resources.AddTemplate("AchievementManager", engine::Template{"AchievementManager", [](engine::GameObject& root) {
                                                                 root.AddComponent<AchievementManager>();
                                                               }});
}
