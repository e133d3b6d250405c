#pragma once

#include <string_view>

namespace engine {
class Animation;
class GameObject;
class Slider;
class Text;
}  // namespace engine

// The title and loading screen.
struct TitleWidgets {
  static constexpr std::string_view kScreen = "title";

  engine::GameObject* TitleParentObject = nullptr;
  engine::Text* Version = nullptr;
  engine::Slider* LoadingBar = nullptr;
  // Replayed whenever the title comes up; its end is what finishes loading.
  engine::Animation* TitleAnimation = nullptr;

  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("TitleParentObject", self.TitleParentObject);
    visit("Version", self.Version);
    visit("LoadingBar", self.LoadingBar);
    visit("TitleAnimation", self.TitleAnimation);
  }
};
