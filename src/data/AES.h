#pragma once

#include <array>
#include <string>
#include <string_view>

// The cipher of the enciphered save files: AES-128-CBC under a key derived from a pass phrase
// (PBKDF2-HMAC-SHA1, 1000 iterations, the build's salt) with the build's fixed IV, zero bytes
// padding the plaintext to whole blocks, and the ciphertext as one line of Base64.
class AES {
 public:
  static constexpr std::size_t kBlockSize = 16;
  static constexpr int kIterations = 1000;
  static constexpr int KeyLength = 128;
  using Key = std::array<unsigned char, KeyLength / 8>;

  // Returns the Base64 text of the ciphertext; an empty text gives an empty result.
  static std::string Encrypt(std::string_view text, std::string_view password);
  // The inverse, with the zero padding (every trailing NUL) cut off. Throws SaveDataError when the
  // text is not Base64, not whole blocks, or does not decipher to UTF-8 text (a wrong pass phrase
  // or a damaged file).
  static std::string Decrypt(std::string_view text, std::string_view password);

  // The key depends only on the pass phrase and the salt, so each is derived once per process.
  static const Key& KeyFor(std::string_view password);

 private:
  static Key DeriveKey(std::string_view password);
  static std::string RunCipher(std::string_view input, const Key& key, bool encrypt);
};
