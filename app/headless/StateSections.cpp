#include "app/headless/StateSections.h"

#include "engine/scene/Scene.h"

namespace {

void FrameAndTime(nlohmann::json& state, engine::Scene& scene) {
  state["frame"] = scene.time().frameCount;
  state["time"] = scene.time().time;
}

}  // namespace

const std::vector<StateSection>& StateSections() {
  static const std::vector<StateSection> sections{FrameAndTime};
  return sections;
}
