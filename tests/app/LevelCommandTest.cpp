/*
 * The level command runs over chosen options, and its exit code, printed text and written image
 * are checked. The JSON form serves as the reference: the text and PNG tests generate the same
 * seed again as JSON and compare line counts with it, which works only while a seed gives the same
 * level in every format. Refused configurations and arguments end with code 2, an image that
 * cannot be written with 1. Most tests call the command in-process through RunLevel; the last one
 * starts the game binary, so its argument parsing takes part too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Subprocess.h"
#include "app/LevelCommand.h"
#include "app/LevelMapImage.h"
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

// An empty seed leaves the draw to the command; any other value makes the level repeatable.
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
  // Tables and gaps alternate on the first line; the text form shows the same line as "o" and ".".
  EXPECT_EQ(lines[0]["cells"], nlohmann::json::parse("[0,-1,0,-1,0,-1,0,-1,0]"));

  // A second run with the same seed must print exactly the same text.
  EXPECT_EQ(RunLevel(Json(11)).out, run.out);
  const nlohmann::json bonus = nlohmann::json::parse(RunLevel(Json(11, LevelType::Bonus)).out);
  EXPECT_EQ(bonus["kind"], "Bonus");
  EXPECT_GE(bonus["FinishLine"], 40);
  EXPECT_LT(bonus["FinishLine"], 56);
}

TEST(LevelCommand, WithoutASeedPrintsTheOneItDrew) {
  const nlohmann::json drawn = nlohmann::json::parse(RunLevel(Json(std::nullopt)).out);
  // The printed seed is fed back in, and the whole documents are compared, so a seed reported
  // wrongly would show up as a different level.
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
  // With the header and legend already consumed, a row's index equals its line number in the JSON,
  // which the checks below rely on.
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
  // This one parses as JSON, so the refusal must come from the value itself, unlike the broken and
  // missing files.
  std::ofstream(folder / "narrow.json") << R"({"ElementsInDictionary": 1})";
  for (const char* file : {"missing.json", "broken.json", "narrow.json"}) {
    LevelOptions options = Json(1);
    options.configPath = (folder / file).string();
    const Output run = RunLevel(options);
    EXPECT_EQ(run.code, 2) << file;
    EXPECT_THAT(run.err, HasSubstr("dicehop: level: ")) << file;
    EXPECT_THAT(run.err, HasSubstr(file));
    // A refused run leaves standard output empty, so no partial level can be taken for a result.
    EXPECT_EQ(run.out, "") << file;
  }
}

// Width and height from the PNG's header chunk, or {0, 0} when the file is no PNG.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A PNG starts with an 8-byte signature that has "PNG" at bytes 1 to 3. The header chunk's name
  // follows at 12, its width at 16 and its height at 20, so 24 bytes are enough. A shorter file
  // fails the read and gives {0, 0}.
  std::string head(24, '\0');
  in.read(head.data(), 24);
  if (!in || head.compare(1, 3, "PNG") != 0 || head.compare(12, 4, "IHDR") != 0) return {0, 0};
  // PNG numbers are big-endian: bytes 0, 0, 1, 44 give 1 * 256 + 44 = 300. The cast matters
  // because a plain char may be signed, and bytes from 128 up would then count as negative.
  auto word = [&](int at) {
    int value = 0;
    for (int i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(head[static_cast<std::size_t>(at + i)]);
    return value;
  };
  return {word(16), word(20)};
}

TEST(LevelCommand, PngDrawsEveryLineOfTheLevel) {
  TempFolder folder;
  LevelOptions options = Json(11);
  options.format = LevelOptions::Format::Png;
  options.outPath = (folder / "map.png").string();
  const Output run = RunLevel(options);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("seed 11"));
  const nlohmann::json level = nlohmann::json::parse(RunLevel(Json(11)).out);
  const int lines = static_cast<int>(level["lines"].size());
  constexpr int pitch = LevelMapImage::kCellPixels + LevelMapImage::kGapPixels;
  // Each square brings one gap with it, and a last gap closes the far edge, hence the extra
  // kGapPixels in both directions.
  EXPECT_EQ(PngSize(options.outPath), std::make_pair((9 + LevelMapImage::kMarkerCells) * pitch + LevelMapImage::kGapPixels,
                                                      lines * pitch + LevelMapImage::kGapPixels));

  options.outPath = (folder / "no-such-folder" / "map.png").string();
  const Output unwritable = RunLevel(options);
  EXPECT_EQ(unwritable.code, 1);
  EXPECT_THAT(unwritable.err, HasSubstr("cannot write"));
}

TEST(LevelCommand, RunsFromTheGameBinary) {
  Subprocess good({DicehopExecutable(), "level", "--seed", "5", "--format", "json"});
  EXPECT_EQ(nlohmann::json::parse(good.ReadAll())["seed"], 5);
  EXPECT_EQ(good.Wait(), 0);
  // "hard" is not a kind the command accepts, so the process must end with the code for bad input.
  Subprocess bad({DicehopExecutable(), "level", "--kind", "hard"});
  EXPECT_EQ(bad.Wait(), 2);
}

}  // namespace
