/*
 * Converts bytes to one-line Base64 and back through OpenSSL's block functions. Decode first has
 * IsCanonical reject irregular text, then decodes and drops the bytes that stand for padding.
 */
#include "data/Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
  const auto at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::size_t PaddingOf(std::string_view text) {
  if (text.ends_with("==")) return 2;
  return text.ends_with('=') ? 1 : 0;
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  // OpenSSL counts in int.
  if (bytes.size() > INT_MAX / 4 * 3) throw std::length_error("Base64::Encode: too many bytes");
  // Every started group of three bytes takes four characters: 4 bytes give 8. EVP_EncodeBlock also
  // writes a closing NUL, which lands on the string's own terminator.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  if (bytes.empty()) return text;
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes),
                                      static_cast<int>(bytes.size()));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  if (text.size() > INT_MAX || !IsCanonical(text)) return std::nullopt;
  if (text.empty()) return std::string();
  std::string bytes(text.size() / 4 * 3, '\0');
  // EVP_DecodeBlock counts the padding as zero bytes; the canonical check already vouched for it.
  const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(text),
                                      static_cast<int>(text.size()));
  if (written < 0 || static_cast<std::size_t>(written) != bytes.size()) return std::nullopt;
  // "TQ==" decodes to three bytes, and dropping two leaves "M".
  bytes.resize(bytes.size() - PaddingOf(text));
  return bytes;
}

bool Base64::IsCanonical(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  const std::size_t padding = PaddingOf(text);
  const std::string_view body = text.substr(0, text.size() - padding);
  // "=" is not in the alphabet, so one inside the text, or a third at the end, fails here.
  for (char c : body) {
    if (SextetOf(c) < 0) return false;
  }
  // This return also covers empty text, whose body has no last character to read.
  if (padding == 0) return true;
  // The bits after the last whole byte must be zero, or two texts would decode alike.
  const int last = SextetOf(body.back());
  // With two "=" the last character carries four unused bits, with one it carries two. "TQ=="
  // passes since Q is 16 (010000); "TR==" fails since R is 17 (010001).
  return padding == 2 ? (last & 0x0F) == 0 : (last & 0x03) == 0;
}
