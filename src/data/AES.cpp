/*
 * Turns text into enciphered Base64 and back. Encrypt pads with zero bytes, runs the cipher and
 * encodes; Decrypt decodes, checks for whole blocks, runs the cipher the other way, cuts the
 * padding and checks that the result is UTF-8. Both directions share RunCipher and the
 * process-wide key cache in KeyFor. Failures surface as SaveDataError.
 */
#include "data/AES.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <climits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "data/Base64.h"
#include "data/SaveDataError.h"
#include "data/SaveKeys.h"

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Gives a UTF-8 sequence's length from its first byte. Zero marks bytes that cannot start one:
// continuation bytes 80 to BF, C0 and C1 (always overlong), and F5 upward.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, surrogates or values past U+10FFFF.
bool IsUtf8(std::string_view text) {
  const unsigned char* bytes = Bytes(text);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceLength(bytes[i]);
    // A sequence cut off by the end of the text fails here, before the loop below could read past
    // it.
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
    }
    if (length >= 3) {
      const unsigned char lead = bytes[i];
      const unsigned char next = bytes[i + 1];
      // These leads narrow the second byte's range: E0 80 would be overlong, ED A0 would start a
      // surrogate, F0 80 would be overlong, and F4 90 would exceed U+10FFFF.
      if ((lead == 0xE0 && next < 0xA0) || (lead == 0xED && next > 0x9F) || (lead == 0xF0 && next < 0x90) ||
          (lead == 0xF4 && next > 0x8F)) {
        return false;
      }
    }
    i += length;
  }
  return true;
}

}  // namespace

std::string AES::Encrypt(std::string_view text, std::string_view password) {
  std::string padded(text);
  // Rounds up to whole blocks: 17 bytes become 32, while 16 stay 16 and 0 stay 0, so no extra
  // block is added.
  padded.resize((text.size() + kBlockSize - 1) / kBlockSize * kBlockSize, '\0');
  return Base64::Encode(RunCipher(padded, KeyFor(password), true));
}

std::string AES::Decrypt(std::string_view text, std::string_view password) {
  const std::optional<std::string> cipher = Base64::Decode(text);
  if (!cipher) throw SaveDataError("the text is not Base64");
  if (cipher->size() % kBlockSize != 0) {
    throw SaveDataError(fmt::format("the ciphertext is {} bytes, not whole {}-byte blocks", cipher->size(), kBlockSize));
  }
  std::string plain = RunCipher(*cipher, KeyFor(password), false);
  // If only NULs remain, find_last_not_of returns npos, and npos + 1 wraps to 0, which erases
  // everything.
  plain.erase(plain.find_last_not_of('\0') + 1);
  // With cipher padding off, a wrong key raises no error in RunCipher, so it can only show up
  // here, as bytes that are not text.
  if (!IsUtf8(plain)) throw SaveDataError("does not decipher to text: a wrong pass phrase or a damaged file");
  return plain;
}

const AES::Key& AES::KeyFor(std::string_view password) {
  static std::mutex mutex;
  static std::map<std::string, Key, std::less<>> keys;
  // The lock is held through the derivation, so two threads never derive the same key twice. The
  // returned reference outlives the lock because map nodes do not move and no entry is erased.
  const std::lock_guard lock(mutex);
  auto found = keys.find(password);
  if (found == keys.end()) found = keys.emplace(std::string(password), DeriveKey(password)).first;
  return found->second;
}

AES::Key AES::DeriveKey(std::string_view password) {
  const std::string_view salt = SaveKeys::SaltKey();
  Key key{};
  // OpenSSL takes lengths as int, so the sizes are checked before the casts.
  if (password.size() > INT_MAX || salt.size() > INT_MAX ||
      PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt), static_cast<int>(salt.size()),
                        kIterations, EVP_sha1(), static_cast<int>(key.size()), key.data()) != 1) {
    throw SaveDataError("cannot derive the cipher key");
  }
  return key;
}

std::string AES::RunCipher(std::string_view input, const Key& key, bool encrypt) {
  const std::string_view iv = SaveKeys::VIKey();
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // One spare block, because EVP_CipherUpdate may in general write up to a block more than its
  // input.
  std::string output(input.size() + kBlockSize, '\0');
  int written = 0;
  int finished = 0;
  // The chain stops at the first failing step. Padding can be turned off only after the cipher is
  // set, and the final call must write after the bytes already produced; with padding off it fails
  // on a partial block.
  const bool ok = context && input.size() <= INT_MAX && iv.size() == kBlockSize &&
                  EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), Bytes(iv), encrypt ? 1 : 0) == 1 &&
                  EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
                  EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written, Bytes(input),
                                   static_cast<int>(input.size())) == 1 &&
                  EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(output.data()) + written, &finished) == 1;
  if (!ok) throw SaveDataError(encrypt ? "cannot encipher the record" : "cannot decipher the file");
  output.resize(static_cast<std::size_t>(written + finished));
  return output;
}
