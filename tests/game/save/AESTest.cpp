#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "data/AES.h"
#include "data/Base64.h"
#include "data/SaveDataError.h"
#include "data/SaveKeys.h"

using testing::HasSubstr;

namespace {

// Computed outside our code, from the default build settings, with Python's
// hashlib.pbkdf2_hmac("sha1", pass phrase, salt, 1000, 16) for the key and
// `openssl enc -aes-128-cbc -nopad -K <key> -iv <IV bytes in hex>` over the zero-padded text,
// then Base64. They pin the file format: files written by other builds must stay readable.
struct Vector {
  const char* plain;
  bool player;  // else the analytics pass phrase
  const char* cipher;
};

constexpr Vector kVectors[] = {
    {R"({"TutorialStage":7,"ExitTime":1})", true, "XyXkpVj+XpnsT08xJ6h3H62mCdSq9dDPs9ZT4cfYJ/Y="},
    {R"({"TutorialStage":7,"ExitTime":12})", true,
     "XyXkpVj+XpnsT08xJ6h3HzmuvAqRcp5zVhohNLQpExZqaMShmdAUAsxyPG556YZ3"},
    {R"({"CustomUserId":"0123456789abcdef"})", false,
     "r6/CHV+oDgY/pPV5VJfXyfAPi3U9VoL1A0lXQ66rTEjSfkP9ThgB8BXzAt5zfsey"},
};

std::string_view PasswordOf(bool player) {
  return player ? SaveKeys::PlayerPrefsPassword() : SaveKeys::AnalyticsPassword();
}

std::string DecryptError(std::string_view text, std::string_view password) {
  try {
    AES::Decrypt(text, password);
  } catch (const SaveDataError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace

TEST(AES, MatchesTheIndependentlyComputedFormat) {
  for (const Vector& vector : kVectors) {
    EXPECT_EQ(AES::Encrypt(vector.plain, PasswordOf(vector.player)), vector.cipher) << vector.plain;
    EXPECT_EQ(AES::Decrypt(vector.cipher, PasswordOf(vector.player)), vector.plain);
  }
}

TEST(AES, PadsWithZerosToWholeBlocksOnly) {
  const std::string_view password = SaveKeys::PlayerPrefsPassword();
  EXPECT_EQ(AES::Encrypt("", password), "");
  EXPECT_EQ(AES::Decrypt("", password), "");
  for (const auto& [length, blocks] : {std::pair{1, 1}, {16, 1}, {17, 2}, {32, 2}, {33, 3}}) {
    const std::string text(static_cast<std::size_t>(length), 'x');
    const auto cipher = Base64::Decode(AES::Encrypt(text, password));
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), static_cast<std::size_t>(blocks) * AES::kBlockSize) << length;
    EXPECT_EQ(AES::Decrypt(AES::Encrypt(text, password), password), text);
  }
  // Every trailing NUL reads as padding, whether the writer padded it or not.
  EXPECT_EQ(AES::Decrypt(AES::Encrypt(std::string("{}\0\0", 4), password), password), "{}");
}

TEST(AES, RefusesWhatIsNoCiphertextOfThisKey) {
  const std::string_view password = SaveKeys::PlayerPrefsPassword();
  const std::string good = kVectors[1].cipher;
  EXPECT_THAT(DecryptError("not base64!", password), HasSubstr("not Base64"));
  EXPECT_THAT(DecryptError(good + "\n", password), HasSubstr("not Base64"));
  EXPECT_THAT(DecryptError(Base64::Encode(std::string(20, 'a')), password), HasSubstr("20 bytes"));
  // The other file's pass phrase deciphers to bytes that are no text (for this vector).
  EXPECT_THAT(DecryptError(good, SaveKeys::AnalyticsPassword()), HasSubstr("wrong pass phrase"));
}
