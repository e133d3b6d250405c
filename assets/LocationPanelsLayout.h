#pragma once

namespace engine {
class GameObject;
}

class UserInterfaceManager;

// "NewAchievementParent": the new-location popup over the win screen, with the location's name,
// its own sparkles ("Particles" + location name, one set per configured location), the
// "SelectNewLocationbutton" and the "NewAchievementCloseButton". The middle stays clear for the
// new location's level preview.
void BuildNewLocationPopup(UserInterfaceManager& ui, engine::GameObject& canvasRoot);

// "TutorialParentObject": the check point card with the name, a picture (buffs 1 to 4, the two
// enemy dice, or the slider or dangerous table), the description, the buff's duration and the
// "TutoralOkButton"; and "TapTutorial", the first stage's tap hint, on the heads-up display when
// the interface has one. Neither takes the taps meant for the die, except the OK button.
void BuildTutorialPanel(UserInterfaceManager& ui, engine::GameObject& canvasRoot);
