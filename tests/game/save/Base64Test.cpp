/*
 * Checks that bytes survive a round trip through Base64 text, and that decoding accepts one
 * spelling for a byte string and gives nullopt for the others.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Base64.h"

TEST(Base64, RoundTripsEveryLengthAndByte) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) {
    const std::string text = Base64::Encode(bytes);
    // Four characters stand for each started group of three bytes: 4 bytes give (4 + 2) / 3 * 4 =
    // 8.
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), bytes) << "length " << bytes.size();
    // 37 is odd, so 256 steps in a row give 256 different byte values.
    bytes.push_back(static_cast<char>(i * 37 + 11));
  }
}

TEST(Base64, PaddingIsExact) {
  EXPECT_EQ(Base64::Decode(""), "");
  EXPECT_EQ(Base64::Decode("QQ=="), "A");
  EXPECT_EQ(Base64::Decode("QUI="), "AB");
  EXPECT_EQ(Base64::Decode("QUJD"), "ABC");
  EXPECT_EQ(Base64::Decode("AAAA"), std::string(3, '\0'));
  EXPECT_EQ(Base64::Encode(std::string("\xff\xfe", 2)), "//4=");
}

TEST(Base64, RejectsAnythingButCanonicalText) {
  // QR== and QUN= are refused because the bits their padding leaves unused are not zero.
  for (const char* text : {"Q", "QQ", "QQ=", "QQ===", "====", "=QQQ", "Q=QQ", "QQ=Q", "QQ==QUJD", "QUJD\n", " QUJD",
                           "QU JD", "QUJ-", "QUJ_", "QR==", "QUN=", "QUJD====", "QUJ\xc3\xa9"}) {
    EXPECT_EQ(Base64::Decode(text), std::nullopt) << '"' << text << '"';
  }
}
