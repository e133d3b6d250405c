#pragma once

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

// A destination of JSON lines: a file, or standard output for "-".
class JsonLinesFile {
 public:
  // Throws std::runtime_error naming the path when the file cannot be opened.
  JsonLinesFile(const std::string& path, std::ostream& standardOutput);
  void Write(const nlohmann::json& line);
  void Flush();

  // Once a write has failed the rest is dropped, and the run is to end.
  bool failed() const { return failure_.has_value(); }
  // The reader at the other end of a pipe went away: the run is over, but nothing went wrong.
  bool readerLeft() const;
  // "cannot write PATH: REASON", for a failure other than a reader that left.
  std::string problem() const;

 private:
  template <class Operation>
  void Checked(Operation operation);

  std::string name_;
  std::ofstream file_;
  std::ostream* out_;
  std::optional<int> failure_;  // the errno of the failed write; 0 when the stream gave none
};
