#pragma once

#include <string_view>

// The shipped configuration document (assets/data.json), built into the binary so that the game
// runs from any folder.
std::string_view BuiltInConfigText();
