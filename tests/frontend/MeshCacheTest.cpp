#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/render/Mesh.h"
#include "frontend/MeshCache.h"

// A malformed mesh is never uploaded, so no GL context is needed here.
TEST(MeshCache, AMalformedMeshIsToldToTheConsoleOnceAndNotDrawn) {
  std::vector<std::string> errors;
  engine::Console::Sink previous = engine::Console::SetSink([&](engine::Console::Level level, std::string_view line) {
    if (level == engine::Console::Level::Error) errors.emplace_back(line);
  });
  engine::Mesh mesh;
  mesh.name = "Meshes/Torn";
  mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh.indices = {0, 1, 3};  // one past the last vertex
  frontend::MeshCache cache;

  EXPECT_EQ(cache.Find(mesh), nullptr);
  EXPECT_EQ(cache.Find(mesh), nullptr);

  engine::Console::SetSink(std::move(previous));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"Meshes/Torn\""), std::string::npos) << errors[0];
}
