/*
 * Runs the include checks on the real source tree, then on small trees written to a temporary
 * folder, to show that the checks do catch what they should. The made-up trees cover each layer
 * rule, includes that are allowed, and game folders in a loop. Findings are compared by substring,
 * so a count check goes with them to catch any extra ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/TempFolder.h"
#include "layering/IncludeGraph.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

std::string Lines(const std::vector<std::string>& found) {
  std::string text;
  for (const std::string& line : found) text += line + "\n";
  return text;
}

// Folders are created first because ofstream does not make them. The stream is a temporary, so the
// file is flushed and closed before the function returns and Read() can see the text.
void WriteSource(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace

TEST(IncludeLayering, TheSourceTreeFollowsTheLayers) {
  const IncludeGraph graph = IncludeGraph::Read(DICEHOP_SOURCE_ROOT);
  // A wrong root would find nothing and pass.
  ASSERT_GT(graph.includes().size(), 1000u) << "no sources under " << DICEHOP_SOURCE_ROOT;
  EXPECT_THAT(graph.ArrowsAgainstTheLayers(), IsEmpty()) << Lines(graph.ArrowsAgainstTheLayers());
  EXPECT_THAT(graph.FolderCycles(), IsEmpty()) << Lines(graph.FolderCycles());
}

TEST(IncludeLayering, EveryKindOfWrongArrowIsFoundAndNamed) {
  TempFolder root;
  struct Case {
    const char* file;
    const char* text;
    const char* finding;  // "" when the include is allowed
  };
  const Case cases[] = {
      {"engine/scene/Scene.cpp", "#include \"core/GEMP.h\"\n", "engine/scene/Scene.cpp includes core/GEMP.h: the engine"},
      {"engine/render/Mesh.h", "  #  include \"frontend/Window.h\"\n", "engine/render/Mesh.h includes frontend/Window.h"},
      {"engine/core/Time.h", "#include \"assets/Scene.h\"\n", "engine/core/Time.h includes assets/Scene.h"},
      {"engine/input/Touch.h", "#include <SDL.h>\n", "engine/input/Touch.h includes SDL.h: only the front end"},
      {"src/data/Config.cpp", "#include <GLES3/gl3.h>\n", "src/data/Config.cpp includes GLES3/gl3.h: only the front"},
      {"app/window/Runner.cpp", "#include <SDL2/SDL.h>\n", "app/window/Runner.cpp includes SDL2/SDL.h"},
      {"assets/Scene.cpp", "#include <GL/gl.h>\n", "assets/Scene.cpp includes GL/gl.h"},
      {"src/core/Log.cpp", "#include \"app/CommandLine.h\"\n", "src/core/Log.cpp includes app/CommandLine.h: the game"},
      {"src/level/View.cpp", "#include \"frontend/SceneRenderer.h\"\n", "src/level/View.cpp includes frontend/"},
      {"frontend/Window.cpp", "#include <SDL.h>\n#include <GLES3/gl3.h>\n", ""},
      {"engine/platform/TextFile.cpp", "#include <fcntl.h>\n#include \"engine/core/Time.h\"\n#include \"Local.h\"\n", ""},
      {"src/ui/View.cpp", "#include \"assets/Scene.h\"\n// #include \"app/CommandLine.h\"\n", ""},
  };
  // All the files are written before the single Read(), and the cases depend on each other:
  // core/GEMP.h in the first one counts as a game include only because src/core/Log.cpp makes the
  // folder src/core exist.
  for (const Case& c : cases) WriteSource(root / c.file, c.text);

  const std::vector<std::string> found = IncludeGraph::Read(root.path()).ArrowsAgainstTheLayers();

  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = Lines(found);
    if (*c.finding == '\0') {
      EXPECT_THAT(text, testing::Not(HasSubstr(std::string(c.file) + " "))) << text;
    } else {
      EXPECT_THAT(text, HasSubstr(c.finding));
      ++expected;
    }
  }
  // The substring checks would let a surplus finding through. Nine cases expect one, and each of
  // those files holds a single include, so exactly nine lines must come back.
  EXPECT_EQ(static_cast<int>(found.size()), expected) << Lines(found);
}

TEST(IncludeLayering, GameFoldersThatIncludeEachOtherAreNamedWithTheirFiles) {
  TempFolder root;
  // core -> data -> level -> core is one loop; input -> core only leads into it.
  WriteSource(root / "src/core/Pool.h", "#include \"data/Config.h\"\n");
  // The second include also closes a short loop, core -> data -> core. Both loops share folders,
  // so they must come out as one finding and not two.
  WriteSource(root / "src/data/Config.h", "#include \"level/Cell.h\"\n#include \"core/Pool.h\"\n");
  WriteSource(root / "src/level/Cell.h", "#include \"core/Log.h\"\n");
  WriteSource(root / "src/core/Log.h", "");
  WriteSource(root / "src/input/Bot.cpp", "#include \"core/Pool.h\"\n#include \"level/Cell.h\"\n");
  // A pair on its own.
  WriteSource(root / "src/ui/Menu.cpp", "#include \"services/Ads.h\"\n");
  // Neither ui/Menu.h nor services/Ads.h is written. The arrow comes from the folder in the
  // included name, and it is enough that src/ui and src/services exist.
  WriteSource(root / "src/services/Ads.cpp", "#include \"ui/Menu.h\"\n");

  const std::vector<std::string> found = IncludeGraph::Read(root.path()).FolderCycles();

  // Must stop the test on a mismatch, since found[0] and found[1] are read below.
  ASSERT_EQ(found.size(), 2u) << Lines(found);
  EXPECT_THAT(found[0], HasSubstr("src folders include each other: core data level"));
  for (const char* arrow : {"src/core/Pool.h includes data/Config.h", "src/data/Config.h includes level/Cell.h",
                            "src/data/Config.h includes core/Pool.h", "src/level/Cell.h includes core/Log.h"}) {
    EXPECT_THAT(found[0], HasSubstr(arrow));
  }
  // Bot.cpp includes two members of the loop, but no member includes input, so its lines stay out
  // of the finding.
  EXPECT_THAT(found[0], testing::Not(HasSubstr("input")));
  EXPECT_THAT(found[1], HasSubstr("src folders include each other: services ui"));
  EXPECT_THAT(found[1], HasSubstr("src/services/Ads.cpp includes ui/Menu.h"));
  EXPECT_THAT(found[1], HasSubstr("src/ui/Menu.cpp includes services/Ads.h"));
}
