/*
 * Turns saved files into JSON and JSON back into saved files. Decode reads the file, deciphers it
 * and prints the text once it has parsed as JSON; Encode checks the record first, then enciphers
 * and writes it. Both get the password for the kind from PasswordOf and report failures through
 * Fail, with code 2 for input that cannot be used and 1 for a file that cannot be written.
 */
#include "app/SaveCommand.h"

#include <fmt/format.h>

#include <filesystem>
#include <iostream>

#include "assets/BuiltInConfig.h"
#include "data/AES.h"
#include "data/AnalyticsDataObject.h"
#include "data/BaseDataObject.h"
#include "data/JsonReader.h"
#include "data/PlayerPrefsDataObject.h"
#include "data/SaveFile.h"
#include "data/SaveKeys.h"

namespace {

std::string_view PasswordOf(SaveOptions::Kind kind) {
  return kind == SaveOptions::Kind::PlayerPrefs ? SaveKeys::PlayerPrefsPassword() : SaveKeys::AnalyticsPassword();
}

// Refuses JSON the game would not load, so that an encoded file is one the game accepts.
void CheckRecord(SaveOptions::Kind kind, const std::string& json, const std::string& source) {
  // The parsed objects are thrown away; a refusal arrives as an exception, which Encode turns into
  // exit code 2. Progress is judged against the built-in configuration, as save has no --config
  // option.
  if (kind == SaveOptions::Kind::PlayerPrefs) {
    PlayerPrefsDataObject::Parse(json, BaseDataObject::Parse(BuiltInConfigText(), "built-in configuration"), source);
  } else {
    AnalyticsDataObject::Parse(json, source);
  }
}

}  // namespace

SaveCommand::SaveCommand(SaveOptions options, std::ostream& standardOutput, std::ostream& standardError)
    : options_(std::move(options)), out_(standardOutput), err_(standardError) {}

int SaveCommand::Run() { return options_.action == SaveOptions::Action::Decode ? Decode() : Encode(); }

// Ignores the folder and compares only the start of the name, so "backup/pp.dat.old" still counts
// as PlayerPrefs.
std::optional<SaveOptions::Kind> SaveCommand::KindOfFileName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  if (name.starts_with("pp.dat")) return SaveOptions::Kind::PlayerPrefs;
  if (name.starts_with("ad.dat")) return SaveOptions::Kind::Analytics;
  return std::nullopt;
}

int SaveCommand::Decode() {
  // An explicit --kind wins over the file name, and it also skips the gs.dat message below.
  const std::optional<SaveOptions::Kind> kind = options_.kind ? options_.kind : KindOfFileName(options_.file);
  if (!kind && std::filesystem::path(options_.file).filename().string().starts_with("gs.dat")) {
    return Fail(2, options_.file + ": gs.dat is plain JSON and needs no decoding");
  }
  if (!kind) return Fail(2, options_.file + ": cannot tell pp.dat from ad.dat by the name; give --kind pp|ad");
  try {
    const std::optional<std::string> contents = SaveFile::Read(options_.file);
    if (!contents) return Fail(2, options_.file + ": no such file");
    std::string json;
    try {
      json = AES::Decrypt(*contents, PasswordOf(*kind));
    } catch (const std::exception& error) {
      // Decrypt is not given the path, so the file name is put in front of its message here.
      return Fail(2, options_.file + ": " + error.what());
    }
    // Run only for its refusal: text that is not JSON throws before anything is printed.
    JsonReader::ParseDocument(json, options_.file);
    // Prints the text as stored, without reformatting, and adds a line end only if it has none.
    out_ << json << (json.ends_with('\n') ? "" : "\n");
    return 0;
  } catch (const std::exception& error) {
    return Fail(2, error.what());
  }
}

int SaveCommand::Encode() {
  std::string json;
  std::string enciphered;
  try {
    const std::optional<std::string> contents = SaveFile::Read(options_.file);
    if (!contents) return Fail(2, options_.file + ": no such file");
    json = *contents;
    CheckRecord(*options_.kind, json, options_.file);
    enciphered = AES::Encrypt(json, PasswordOf(*options_.kind));
    // Checked before Write is called, so a refusal here returns 2 and leaves the output file
    // untouched.
    SaveFile::CheckSize(options_.outPath, enciphered);
  } catch (const std::exception& error) {
    return Fail(2, error.what());
  }
  try {
    // Kept apart from the steps above so that a failed write gives 1 and not 2.
    SaveFile::Write(options_.outPath, enciphered);
    return 0;
  } catch (const std::exception& error) {
    return Fail(1, error.what());
  }
}

int SaveCommand::Fail(int code, const std::string& reason) {
  err_ << "dicehop: save: " << reason << '\n';
  return code;
}
