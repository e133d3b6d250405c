/*
 * Runs the save command in this process on files in a temporary folder and checks its exit code,
 * its two output streams and the files it leaves. JSON text is encoded into an enciphered file and
 * decoded back, with the kind of record taken from the file name or given as an option. The
 * failing cases must name their reason, return 2 and leave no output file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/SaveCommand.h"
#include "data/AES.h"
#include "data/SaveKeys.h"
#include "engine/platform/TempFolder.h"

using testing::HasSubstr;

namespace {

void WriteText(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

std::string ReadText(const std::filesystem::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

class SaveCommandTest : public ::testing::Test {
 protected:
  int Run(SaveOptions options) {
    // Both streams outlive a call, so they are emptied first and the checks after it see that
    // call's text alone.
    out_.str("");
    err_.str("");
    return SaveCommand(std::move(options), out_, err_).Run();
  }

  TempFolder folder_;
  std::ostringstream out_;
  std::ostringstream err_;
};

}  // namespace

TEST_F(SaveCommandTest, EncodedFilesDecodeBackByTheirNames) {
  const std::string player = "{\n    \"TutorialStage\": 3\n}";
  const std::string analytics = R"({"CustomUserId": "abc", "TutorialStarted": true})";
  WriteText(folder_ / "pp.json", player);
  WriteText(folder_ / "ad.json", analytics);
  ASSERT_EQ(Run({SaveOptions::Action::Encode, (folder_ / "pp.json").string(), SaveOptions::Kind::PlayerPrefs,
                 (folder_ / "pp.dat").string()}),
            0)
      << err_.str();
  ASSERT_EQ(Run({SaveOptions::Action::Encode, (folder_ / "ad.json").string(), SaveOptions::Kind::Analytics,
                 (folder_ / "ad.dat").string()}),
            0)
      << err_.str();
  // Decrypting without the command shows what the file really holds; an encode and a decode wrong
  // in matching ways would still pass the checks below.
  EXPECT_EQ(AES::Decrypt(ReadText(folder_ / "pp.dat"), SaveKeys::PlayerPrefsPassword()), player);

  // No kind is given, so the name has to settle which pass phrase applies.
  EXPECT_EQ(Run({SaveOptions::Action::Decode, (folder_ / "pp.dat").string(), {}, {}}), 0);
  EXPECT_EQ(out_.str(), player + "\n");
  EXPECT_EQ(Run({SaveOptions::Action::Decode, (folder_ / "ad.dat").string(), {}, {}}), 0);
  EXPECT_EQ(out_.str(), analytics + "\n");
  // The same bytes under a name that tells nothing about the record, so the kind is spelled out.
  std::filesystem::copy_file(folder_ / "ad.dat", folder_ / "identity");
  EXPECT_EQ(Run({SaveOptions::Action::Decode, (folder_ / "identity").string(), SaveOptions::Kind::Analytics, {}}), 0);
}

TEST_F(SaveCommandTest, BadInputGetsItsReasonAndExitCodeTwo) {
  WriteText(folder_ / "pp.dat", "not base64!");
  WriteText(folder_ / "other", AES::Encrypt("{}", SaveKeys::PlayerPrefsPassword()));
  // Enciphered as a player record but named as an analytics one, which makes decoding by name try
  // the other pass phrase.
  WriteText(folder_ / "ad.dat", AES::Encrypt("{}", SaveKeys::PlayerPrefsPassword()));
  WriteText(folder_ / "bad.json", R"({"TutorialStage": "three"})");
  struct Case {
    SaveOptions options;
    const char* message;
  };
  const auto at = [&](const char* name) { return (folder_ / name).string(); };
  const Case cases[] = {
      {{SaveOptions::Action::Decode, at("pp.dat"), {}, {}}, "pp.dat: the text is not Base64"},
      {{SaveOptions::Action::Decode, at("missing.dat"), SaveOptions::Kind::PlayerPrefs, {}}, "no such file"},
      {{SaveOptions::Action::Decode, at("other"), {}, {}}, "give --kind pp|ad"},
      {{SaveOptions::Action::Decode, at("ad.dat"), {}, {}}, "wrong pass phrase"},
      {{SaveOptions::Action::Encode, at("bad.json"), SaveOptions::Kind::PlayerPrefs, at("out.dat")},
       "bad.json: TutorialStage: expected a whole number"},
      {{SaveOptions::Action::Encode, at("missing.json"), SaveOptions::Kind::Analytics, at("out.dat")}, "no such file"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.options), 2) << c.message;
    EXPECT_THAT(err_.str(), HasSubstr(c.message));
    EXPECT_EQ(out_.str(), "");
  }
  // Both encode cases name this file, and neither may leave even an empty one behind.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.dat"));
}

TEST_F(SaveCommandTest, ARecordTooLargeForTheGameToReadBackIsRefused) {
  // Two bytes a skin: the enciphered text of two million is past the loader's limit.
  std::string skins = "0";
  // One character, then 1,999,999 times two more, makes a list of 3,999,999 characters.
  for (int i = 1; i < 2'000'000; ++i) skins += ",0";
  WriteText(folder_ / "pp.json", R"({"BuyedCustomize": [)" + skins + "]}");
  EXPECT_EQ(Run({SaveOptions::Action::Encode, (folder_ / "pp.json").string(), SaveOptions::Kind::PlayerPrefs,
                 (folder_ / "pp.dat").string()}),
            2);
  EXPECT_THAT(err_.str(), HasSubstr("pp.dat: refused: "));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "pp.dat"));
}
