#include "game/FabricManger.h"

#include <string>

#include "core/GEMP.h"
#include "core/LogSystem.h"
#include "engine/scene/Scene.h"

// Registering at the start step is early enough: the factory stands before the game manager,
// so it starts first.
void FabricManger::Start() { subscription_.Subscribe(this); }

void FabricManger::OnDestroy() { Dispose(); }

void FabricManger::Dispose() { subscription_.Cancel(); }

// A missing template is reported by the scene and creates nothing.
void FabricManger::Create(std::string_view path, engine::GameObject* parent) { scene().Instantiate(path, parent); }

// Nothing emits these; an error line serves better than taking the game down if something does.
void FabricManger::NotImplemented(std::string_view what) {
  LogSystem::Log("FabricManger: " + std::string(what) + " is not implemented", LogSystem::LogImportance::veryImportant,
                 LogSystem::NotificationType::Error);
}

void FabricManger::CreateInputManager(const Payload&) { Create("InputManager", Managers); }
void FabricManger::CreateLoadManager(const Payload&) { NotImplemented("CreateLoadManager"); }
void FabricManger::CreateGenerationManager(const Payload&) { NotImplemented("CreateGenerationManager"); }
void FabricManger::CreateCharacterManager(const Payload&) { Create("CharacterManagerForGame", Managers); }
void FabricManger::CreateLevelManager(const Payload&) { Create("LevelManagerForGame", Managers); }
void FabricManger::CreateCharacter(const Payload&) {}
void FabricManger::CreateBot(const Payload&) {}
void FabricManger::CreateTutorialManager(const Payload&) { Create("TutorialManager", Managers); }
void FabricManger::CreateCharacterManagerForTutorial(const Payload&) { Create("CharacterManagerForTutorial", Managers); }
void FabricManger::CreateLevelManagerForTutorial(const Payload&) { Create("LevelManagerForTutorial", Managers); }
void FabricManger::CreateAchievementManager(const Payload&) { Create("AchievementManager", Managers); }
void FabricManger::CreateAnalyticsManager(const Payload&) { Create("AnalyticsManager", Managers); }
void FabricManger::CreateUpgradeManager(const Payload&) { Create("UpgradeManager", Managers); }
void FabricManger::CreateLevelManagerForPreview(const Payload&) { Create("LevelManagerForPreview", LevelPreview); }
void FabricManger::CreateCharacterManagerForPreview(const Payload&) {
  Create("CharacterManagerForPreview", LevelPreview);
}
