#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameSession.h"
#include "engine/core/Console.h"
#include "engine/math/Vector2.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"

class Character;

// The whole game in this process, as `dicehop play` builds it, on a screen of a chosen size,
// past its tutorial, with a configuration the test may change first. Taps go through the real
// input; each launch is a game session of its own, and the bus is emptied before and after.
class PlayedGame : public ::testing::Test {
 public:
  // The shipped configuration with every table of the checkerboard on the field and nothing
  // special on it, levels long enough not to end, and no bots unless `bots` is set.
  static nlohmann::json FullFieldConfig(bool bots);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the main scene and plays up to the first tap: title, main menu, start button.
  void Launch(int width, int height, const nlohmann::json& config);
  void Close();
  void Frames(int count);
  void TapSide(bool right);
  void Press(const std::string& button);

  engine::Scene& scene() { return *scene_; }
  static Character* Player();

  static constexpr float kFrame = 1.0f / 30;

 private:
  static void Forget();

  engine::Console::Sink previousSink_;
  std::filesystem::path folder_;
  // Made before the platform and the scene and ended after them, as the game's own.
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<engine::Platform> platform_;
  std::unique_ptr<engine::Scene> scene_;
};
