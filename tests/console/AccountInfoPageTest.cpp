/*
 * Tests for the account information page helpers. They check that the address puts the server
 * domain after a fixed prefix untouched, that the header text is 49 bytes long, and that every
 * byte is form-encoded. They also check that the body encodes the user and password as code-page
 * bytes, and that a kbps limit maps to one of three profiles.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "console/AccountInfoPage.h"

using namespace vc::console;

TEST(AccountInfoPage, AddressIsTheServerDomainAsItStands) {
  EXPECT_EQ(InfoPageAddress(QStringLiteral("exemplo.com.br")), QStringLiteral("http://info.exemplo.com.br"));
  // Nothing is trimmed or checked. An empty domain still yields the prefix with its trailing dot,
  // and spaces and slashes pass through as given.
  EXPECT_EQ(InfoPageAddress(QString()), QStringLiteral("http://info."));
  EXPECT_EQ(InfoPageAddress(QStringLiteral(" a/b ")), QStringLiteral("http://info. a/b "));
}

TEST(AccountInfoPage, HeaderTextIsTheFortyNineBytesTheServiceExpects) {
  ASSERT_EQ(std::strlen(kInfoPageHeaders), 49u);
  // The last two bytes are a line feed followed by a carriage return, in that order.
  EXPECT_EQ(kInfoPageHeaders[47], '\n');
  EXPECT_EQ(kInfoPageHeaders[48], '\r');
}

TEST(AccountInfoPage, FormEncodingWorksOnEveryByte) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string encoded = FormEncode(all);
  std::string expected;
  // The expected text is built independently. Letters, digits and these ten characters stay as
  // they are, a space becomes '+', and every other byte becomes '%' and two upper-case hex digits.
  // For example, byte 10 gives "%0A" and byte 255 gives "%FF".
  const std::string itself = "!$'()*-.@_";
  for (int byte = 0; byte < 256; ++byte) {
    const bool alnum = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    if (alnum || itself.find(static_cast<char>(byte)) != std::string::npos)
      expected += static_cast<char>(byte);
    else if (byte == ' ')
      expected += '+';
    else
      expected += QStringLiteral("%%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper().toStdString();
  }
  EXPECT_EQ(encoded, expected);
}

TEST(AccountInfoPage, BodyEncodesTheCodePageBytesOfUserAndPassword) {
  struct Case {
    const char16_t* user;
    const char16_t* password;
    const char* body;
  };
  // The expectations show a single-byte code page: "ã" is byte 0xE3 and "€" is byte 0x80. A
  // character outside it becomes '?' and so "%3F".
  const Case cases[] = {
      {u"radio", u"segredo", "Usuario=radio&Senha=segredo"},
      {u"", u"", "Usuario=&Senha="},
      {u"Ana Maria", u"a b&c=d@e", "Usuario=Ana+Maria&Senha=a+b%26c%3Dd@e"},
      {u"joão", u"ç€ÿ\u00A0~", "Usuario=jo%E3o&Senha=%E7%80%FF%A0%7E"},
      // Characters the code page cannot hold become "?" first.
      {u"\u4E2D", u"\U0001F600", "Usuario=%3F&Senha=%3F"},
      {u"100%", u"+/?#", "Usuario=100%25&Senha=%2B%2F%3F%23"},
  };
  for (const Case& c : cases) {
    const vc::platform::TBytes body = InfoPageBody(QString::fromUtf16(c.user), QString::fromUtf16(c.password));
    EXPECT_EQ(std::string(body.begin(), body.end()), c.body) << c.body;
  }
}

TEST(AccountInfoPage, LimitSelectsTheProfile) {
  const struct {
    std::int32_t kbps;
    std::uint8_t profile;
  } cases[] = {{INT32_MIN, 0}, {-5, 0}, {0, 0},   {109, 0},  {147, 0},        {148, 1},
               {200, 1},       {281, 1}, {282, 2}, {1000, 2}, {INT32_MAX, 2}};
  for (const auto& c : cases) EXPECT_EQ(LimitToProfile(c.kbps), c.profile) << c.kbps;
}
