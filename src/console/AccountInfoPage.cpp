/*
 * Builds the form-encoded request for the account information page and turns the limit that the
 * loaded page reports into a bit-rate profile. RequestInfoPage encodes the window's user and
 * password through InfoPageBody and FormEncode and hands the body to the browser. Once the browser
 * holds the answer, ApplyPageLimit reads the limit element and maps it with LimitToProfile; on a
 * change it stores the new kbps text, writes the setting and restarts a running encoder. The
 * window's FProfile is the state these steps share.
 */
#include "console/AccountInfoPage.h"

#include <cstring>

#include "console/BitRateProfile.h"
#include "console/TfrmPrincipal.h"
#include "platform/core/CodePage1252.h"
#include "platform/core/IntegerText.h"
#include "platform/encoder/EncoderRunState.h"

namespace vc::console {
namespace {

// These are the lower bounds of profiles 1 and 2 in kbps. LimitToProfile compares with <, so each
// bound itself already belongs to the higher profile.
constexpr std::int32_t kMiddleProfileLimit = 148;
constexpr std::int32_t kTopProfileLimit = 282;

// The zero check is needed because strchr also matches the terminating NUL of the mark list, which
// would let a zero byte pass unescaped.
bool writtenAsItself(unsigned char byte) {
  if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) return true;
  return byte != 0 && std::strchr("!$'()*-._@", byte) != nullptr;
}

// previous is the profile held before this read, so an unchanged profile returns before any write
// or restart. An empty or non-integer value returns with FProfile untouched.
void applyLimit(TfrmPrincipal& window, std::uint8_t previous) {
  const UnicodeString text =
      window.WebBrowser1->Document().GetElementById(QString::fromUtf16(kLimitElementId)).Value();
  if (text.isEmpty()) return;
  const std::optional<std::int32_t> limit = TryStrToInt(text);
  if (!limit) return;
  window.FProfile = LimitToProfile(*limit);
  if (window.FProfile == previous) return;
  // Example: a limit of 200 gives profile 1; if the previous profile was 0, sKbps becomes "148"
  // and the settings file is written.
  ProfileToKbps(window.FProfile, window.sKbps);
  window.WriteKbpsSetting();
  // The last state read, which a stop does not reset.
  if (window.FEncoderState != platform::kEncoderRunning || !window.FEncoder) return;
  // The order is stop, then a configuration rebuilt with the new kbps, then a new start.
  window.FEncoder->Stop();
  window.BuildEncoderConfig();
  window.StartEncoder();
}

}  // namespace

UnicodeString InfoPageAddress(const UnicodeString& server) { return QStringLiteral("http://info.") + server; }

// Example: "a b/é" in code page 1252 gives "a+b%2F%E9". Empty input gives an empty result.
AnsiString FormEncode(const AnsiString& bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  AnsiString encoded;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (writtenAsItself(byte)) {
      encoded += c;
    } else if (byte == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

platform::TBytes InfoPageBody(const UnicodeString& user, const UnicodeString& password) {
  const AnsiString body =
      "Usuario=" + FormEncode(ToCodePage1252(user)) + "&Senha=" + FormEncode(ToCodePage1252(password));
  return platform::TBytes(body.begin(), body.end());
}

std::uint8_t LimitToProfile(std::int32_t kbps) {
  if (kbps < kMiddleProfileLimit) return 0;
  if (kbps < kTopProfileLimit) return 1;
  return 2;
}

// The password travels in the request's body only.
void RequestInfoPage(TfrmPrincipal& window) {
  const platform::TBytes body = InfoPageBody(window.sUsuario, window.sSenha);
  window.WebBrowser1->Navigate(InfoPageAddress(window.sServidor), body, QString::fromLatin1(kInfoPageHeaders));
}

void ApplyPageLimit(TfrmPrincipal& window) {
  const std::uint8_t previous = window.FProfile;
  // Every exception from reading, writing or restarting ends the update here. FProfile keeps
  // whatever applyLimit had set by then.
  try {
    applyLimit(window, previous);
  } catch (...) {
    // Every failure ends the steps where it happens, without a word.
  }
}

}  // namespace vc::console
