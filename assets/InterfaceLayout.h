#pragma once

namespace engine {
class Scene;
}

class UserInterfaceManager;

// The main canvas (1080 x 1920 portrait, with the scene's UI event system): every screen, the
// dimmer and the advertisement blocker, with the interface manager on the canvas object and its
// widgets set. Goes into the scene right after the game manager, so that the manager listens to
// the bus before any manager the factory creates.
UserInterfaceManager& AddInterface(engine::Scene& scene);
