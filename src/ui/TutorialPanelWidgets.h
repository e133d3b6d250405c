#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
struct Sprite;
class Text;
}  // namespace engine

// The tutorial's check point panel and the first stage's tap hint.
struct TutorialPanelWidgets {
  static constexpr std::string_view kScreen = "tutorial panel";

  engine::GameObject* TutorialParentObject = nullptr;
  engine::GameObject* TapTutorial = nullptr;
  engine::Text* TutorialName = nullptr;
  engine::Text* TutoralDesc = nullptr;
  engine::GameObject* TutoralTimeParent = nullptr;
  engine::Text* TutoralTimeText = nullptr;
  engine::Button* TutoralOkButton = nullptr;
  engine::Text* TutorialOkText = nullptr;
  engine::Image* TableTutorialImage = nullptr;
  // Optional, all of these: a check point whose picture is missing shows none.
  std::vector<engine::GameObject*> TutoralBuffObjects;    // by buff index: Buf1 first
  std::vector<engine::GameObject*> TutorialEnemyObjects;  // by enemy type
  std::vector<std::shared_ptr<const engine::Sprite>> TableImages;  // by table kind - Destroyable
  std::shared_ptr<const engine::Sprite> SliderTableImage;  // the slider has no place among those

  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("TutorialParentObject", self.TutorialParentObject);
    visit("TapTutorial", self.TapTutorial);
    visit("TutorialName", self.TutorialName);
    visit("TutoralDesc", self.TutoralDesc);
    visit("TutoralTimeParent", self.TutoralTimeParent);
    visit("TutoralTimeText", self.TutoralTimeText);
    visit("TutoralOkButton", self.TutoralOkButton);
    visit("TutorialOkText", self.TutorialOkText);
    visit("TableTutorialImage", self.TableTutorialImage);
  }
};
