#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/CommandLine.h"

// `dicehop save decode|encode`: looks inside the enciphered saved files and writes them.
class SaveCommand {
 public:
  SaveCommand(SaveOptions options, std::ostream& standardOutput, std::ostream& standardError);

  // Returns the exit code: 0 done, 1 the output could not be written, 2 bad input.
  int Run();

  // From the file name: "pp.dat" (also "pp.dat.old", "pp.dat.bad", ...) or "ad.dat".
  static std::optional<SaveOptions::Kind> KindOfFileName(const std::string& path);

 private:
  int Decode();
  int Encode();
  int Fail(int code, const std::string& reason);

  SaveOptions options_;
  std::ostream& out_;
  std::ostream& err_;
};
