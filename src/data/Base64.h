#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64 (RFC 4648 alphabet, "=" padding) on one line.
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // nullopt unless the text is canonical Base64: a multiple of four characters from the alphabet,
  // at most two "=" and only at the end, and no stray bits before the padding. No whitespace.
  static std::optional<std::string> Decode(std::string_view text);

 private:
  static bool IsCanonical(std::string_view text);
};
