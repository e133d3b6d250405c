#include "app/headless/JsonLinesFile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

JsonLinesFile::JsonLinesFile(const std::string& path, std::ostream& standardOutput)
    : name_(path == "-" ? "standard output" : path), out_(&standardOutput) {
  if (path == "-") return;
  file_.open(path, std::ios::out | std::ios::trunc);
  if (!file_) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  out_ = &file_;
}

void JsonLinesFile::Write(const nlohmann::json& line) {
  // Replace invalid UTF-8 instead of throwing: a trace must not end the run.
  Checked([&] { *out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'; });
}

void JsonLinesFile::Flush() {
  Checked([&] { out_->flush(); });
}

// A full disk or a closed pipe shows only as a failed stream, with the write's errno beside it.
template <class Operation>
void JsonLinesFile::Checked(Operation operation) {
  if (failed()) return;
  errno = 0;
  operation();
  if (!*out_) failure_ = errno;
}

bool JsonLinesFile::readerLeft() const { return failure_ == EPIPE; }

std::string JsonLinesFile::problem() const {
  const int error = failure_.value_or(0);
  return "cannot write " + name_ + ": " + (error != 0 ? std::strerror(error) : "the write failed");
}
