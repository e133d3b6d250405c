/*
 * Decodes the hex strings set by the build into raw bytes. Each accessor decodes on its first call
 * and keeps the result in a function-local static, so the returned views stay valid until the
 * program's statics are destroyed.
 */
#include "data/SaveKeys.h"

#include <string>

#if !defined(DICEHOP_SAVE_PLAYER_PASSWORD_HEX) || !defined(DICEHOP_SAVE_ANALYTICS_PASSWORD_HEX) || \
    !defined(DICEHOP_SAVE_SALT_HEX) || !defined(DICEHOP_SAVE_IV_HEX)
#error "the save keys come from the build settings in src/CMakeLists.txt"
#endif

namespace {

// Setting bit 0x20 folds upper case to lower, so 'B' and 'b' both give 11. Other characters are
// not rejected.
int HexDigit(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// The build passes the values hex-encoded so that no character needs escaping.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    // "4f" becomes 4 * 16 + 15 = 79, one byte.
    bytes.push_back(static_cast<char>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])));
  }
  return bytes;
}

}  // namespace

std::string_view SaveKeys::PlayerPrefsPassword() {
  static const std::string value = FromHex(DICEHOP_SAVE_PLAYER_PASSWORD_HEX);
  return value;
}

std::string_view SaveKeys::AnalyticsPassword() {
  static const std::string value = FromHex(DICEHOP_SAVE_ANALYTICS_PASSWORD_HEX);
  return value;
}

std::string_view SaveKeys::SaltKey() {
  static const std::string value = FromHex(DICEHOP_SAVE_SALT_HEX);
  return value;
}

std::string_view SaveKeys::VIKey() {
  static const std::string value = FromHex(DICEHOP_SAVE_IV_HEX);
  return value;
}
