#pragma once

#include <fstream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

// A destination of JSON lines: a file, or standard output for "-".
class JsonLinesFile {
 public:
  // Throws std::runtime_error naming the path when the file cannot be opened.
  JsonLinesFile(const std::string& path, std::ostream& standardOutput);
  void Write(const nlohmann::json& line);
  void Flush() { out_->flush(); }

 private:
  std::ofstream file_;
  std::ostream* out_;
};
