#pragma once

namespace engine {
class Scene;
}

// The standing audio manager with its click, music tracks and sound groups.
void AddAudioManager(engine::Scene& scene);
