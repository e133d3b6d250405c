#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Subprocess.h"
#include "app/LevelCommand.h"
#include "engine/platform/TempFolder.h"

using testing::HasSubstr;

namespace {

struct Output {
  int code;
  std::string out;
  std::string err;
};

Output RunLevel(LevelOptions options) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = LevelCommand(std::move(options), out, err).Run();
  return {code, out.str(), err.str()};
}

LevelOptions Json(std::optional<std::uint64_t> seed, LevelType kind = LevelType::Standart) {
  LevelOptions options;
  options.seed = seed;
  options.kind = kind;
  options.format = LevelOptions::Format::Json;
  return options;
}

TEST(LevelCommand, JsonHoldsEveryLineUpToTheEndOfTheLevel) {
  const Output run = RunLevel(Json(11));
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json level = nlohmann::json::parse(run.out);
  EXPECT_EQ(level["seed"], 11);
  EXPECT_EQ(level["kind"], "Standart");
  EXPECT_EQ(level["PlayerStartPosition"], 3);
  EXPECT_EQ(level["ElementsInLine"], 9);
  const int finish = level["FinishLine"];
  EXPECT_GE(finish, 60);
  EXPECT_LT(finish, 90);
  // Longer than the 54 lines the store holds: the lines that slid out are there too.
  const nlohmann::json& lines = level["lines"];
  ASSERT_EQ(lines.size(), finish + 8u + 1u);
  for (int x = 0; x < static_cast<int>(lines.size()); ++x) {
    EXPECT_EQ(lines[x]["x"], x);
    EXPECT_EQ(lines[x]["cells"].size(), 9u);
    EXPECT_EQ(lines[x]["slider"].size(), 9u);
  }
  EXPECT_EQ(lines[0]["cells"], nlohmann::json::parse("[0,-1,0,-1,0,-1,0,-1,0]"));

  EXPECT_EQ(RunLevel(Json(11)).out, run.out);
  const nlohmann::json bonus = nlohmann::json::parse(RunLevel(Json(11, LevelType::Bonus)).out);
  EXPECT_EQ(bonus["kind"], "Bonus");
  EXPECT_GE(bonus["FinishLine"], 40);
  EXPECT_LT(bonus["FinishLine"], 56);
}

TEST(LevelCommand, WithoutASeedPrintsTheOneItDrew) {
  const nlohmann::json drawn = nlohmann::json::parse(RunLevel(Json(std::nullopt)).out);
  const Output again = RunLevel(Json(drawn["seed"].get<std::uint64_t>()));
  EXPECT_EQ(nlohmann::json::parse(again.out), drawn);
}

TEST(LevelCommand, TextHasALegendAndOneRowPerLine) {
  LevelOptions options;
  options.seed = 11;
  const Output run = RunLevel(options);
  ASSERT_EQ(run.code, 0) << run.err;
  std::istringstream text(run.out);
  std::string header;
  std::string legend;
  std::getline(text, header);
  std::getline(text, legend);
  EXPECT_THAT(header, HasSubstr("seed 11"));
  EXPECT_THAT(legend, HasSubstr("1 Helmet"));
  EXPECT_THAT(legend, HasSubstr("^ Trap"));
  std::vector<std::string> rows;
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  const nlohmann::json level = nlohmann::json::parse(RunLevel(Json(11)).out);
  ASSERT_EQ(rows.size(), level["lines"].size());
  EXPECT_EQ(rows[0], "   0    o . o . o . o . o");
  EXPECT_THAT(rows[3], testing::StartsWith("   3 P"));
  EXPECT_THAT(rows[level["FinishLine"].get<int>()], HasSubstr(" F "));
}

TEST(LevelCommand, RefusesAConfigurationTheGameWouldRefuse) {
  TempFolder folder;
  std::ofstream(folder / "broken.json") << "{ not json";
  std::ofstream(folder / "narrow.json") << R"({"ElementsInDictionary": 1})";
  for (const char* file : {"missing.json", "broken.json", "narrow.json"}) {
    LevelOptions options = Json(1);
    options.configPath = (folder / file).string();
    const Output run = RunLevel(options);
    EXPECT_EQ(run.code, 2) << file;
    EXPECT_THAT(run.err, HasSubstr("dicehop: level: ")) << file;
    EXPECT_THAT(run.err, HasSubstr(file));
    EXPECT_EQ(run.out, "") << file;
  }
}

TEST(LevelCommand, RunsFromTheGameBinary) {
  Subprocess good({DicehopExecutable(), "level", "--seed", "5", "--format", "json"});
  EXPECT_EQ(nlohmann::json::parse(good.ReadAll())["seed"], 5);
  EXPECT_EQ(good.Wait(), 0);
  Subprocess bad({DicehopExecutable(), "level", "--kind", "hard"});
  EXPECT_EQ(bad.Wait(), 2);
}

}  // namespace
