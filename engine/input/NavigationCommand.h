#pragma once

namespace engine {

// What a keyboard or a game controller asks of the game besides taps: move the interface's
// focus (in play, left and right hop), press the focused button, or go back.
enum class NavigationCommand { Up, Down, Left, Right, Next, Previous, Submit, Back };

}  // namespace engine
