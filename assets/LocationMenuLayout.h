#pragma once

namespace engine {
class GameObject;
}

class UserInterfaceManager;

// "LocationMenuObject", hidden until opened: a card at the bottom with the browsed location's
// picture, name, level or unlock progress and the play button, arrows at its sides, the whole
// screen as the swipe area ("SwipeLocationElement"), and "OKLocationButton" below. The upper part
// stays clear for the level preview of the browsed location. Sets the menu's widgets on the
// manager; the main menu's location button opens it.
void BuildLocationMenu(UserInterfaceManager& ui, engine::GameObject& canvasRoot);
