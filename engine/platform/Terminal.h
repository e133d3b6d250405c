#pragma once

namespace engine {

// Whether standard error is a terminal a progress bar can redraw in place.
bool StandardErrorIsTerminal();

}  // namespace engine
