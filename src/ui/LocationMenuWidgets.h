/*
 * Holds the pointers to the location menu's scene objects and lists them by name for generic code.
 * LocationMenu reads the fields directly, while ForEachWidget hands each name and pointer to a
 * visitor. The pointers start null and nothing here frees them. LocationMenu follows several
 * without a check, so they have to be filled in before its WireButtons runs.
 */
#pragma once

#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

class SwipeElement;

// The location menu.
struct LocationMenuWidgets {
  static constexpr std::string_view kScreen = "location menu";

  engine::GameObject* LocationMenuObject = nullptr;
  engine::Button* OpenLocationMenuButton = nullptr;
  engine::Button* OKLocationButton = nullptr;
  engine::Button* NextLocationButton = nullptr;
  engine::Button* PrevLocationButton = nullptr;
  SwipeElement* SwipeLocationElement = nullptr;
  // Its parent object is what shows or hides it.
  engine::Button* SelectLocationButton = nullptr;
  // Shown in place of the select button when the browsed location is the one being played.
  engine::GameObject* SelectedObject = nullptr;
  engine::Text* LocationName = nullptr;
  engine::Image* LocationImage = nullptr;
  engine::GameObject* LocationLocked = nullptr;
  // Visible for unlocked locations, where the three unlock widgets below are of no use.
  engine::Text* LocationCurrentLevel = nullptr;
  engine::Text* LocationDescriptionLocked = nullptr;
  // Takes the reached level divided by the required one, so 5 of 10 is 0.5.
  engine::Slider* LocationAchievementProgress = nullptr;
  engine::Text* LocationAchievementProgressText = nullptr;
  engine::GameObject* NewLocationNotificationInMenu = nullptr;

  // Self is a template parameter so one list serves const and non-const structs. The pointer is
  // passed as the member itself, so a visitor taking it by reference can assign it in a non-const
  // struct. A new field needs its own line here, or visitors will not see it; the string has to
  // match the field's name.
  template <class Self, class Visit>
  static void ForEachWidget(Self& self, Visit&& visit) {
    visit("LocationMenuObject", self.LocationMenuObject);
    visit("OpenLocationMenuButton", self.OpenLocationMenuButton);
    visit("OKLocationButton", self.OKLocationButton);
    visit("NextLocationButton", self.NextLocationButton);
    visit("PrevLocationButton", self.PrevLocationButton);
    visit("SwipeLocationElement", self.SwipeLocationElement);
    visit("SelectLocationButton", self.SelectLocationButton);
    visit("SelectedObject", self.SelectedObject);
    visit("LocationName", self.LocationName);
    visit("LocationImage", self.LocationImage);
    visit("LocationLocked", self.LocationLocked);
    visit("LocationCurrentLevel", self.LocationCurrentLevel);
    visit("LocationDescriptionLocked", self.LocationDescriptionLocked);
    visit("LocationAchievementProgress", self.LocationAchievementProgress);
    visit("LocationAchievementProgressText", self.LocationAchievementProgressText);
    visit("NewLocationNotificationInMenu", self.NewLocationNotificationInMenu);
  }
};
