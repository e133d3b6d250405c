#include "app/headless/JsonLinesFile.h"

#include <cstring>
#include <stdexcept>

JsonLinesFile::JsonLinesFile(const std::string& path, std::ostream& standardOutput) : out_(&standardOutput) {
  if (path == "-") return;
  file_.open(path, std::ios::out | std::ios::trunc);
  if (!file_) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  out_ = &file_;
}

void JsonLinesFile::Write(const nlohmann::json& line) {
  // Replace invalid UTF-8 instead of throwing: a trace must not end the run.
  *out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}
