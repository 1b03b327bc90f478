#pragma once
// The account information page: the request that asks for it and the
// bit-rate limit that its answer carries.
#include <cstdint>

#include "platform/core/Text.h"
#include "platform/web/TWebBrowser.h"

namespace vc::console {

class TfrmPrincipal;

// The extra header of the request, as the service has always received it:
// 49 bytes, ending in a line feed and then a carriage return.
inline constexpr char kInfoPageHeaders[] = "Content-type: application/x-www-form-urlencoded\n\r";
// The id of the page's element whose value is the account's limit in kbps.
inline constexpr char16_t kLimitElementId[] = u"limitekbps";

// "http://info." followed by the server domain exactly as given.
UnicodeString InfoPageAddress(const UnicodeString& server);

// Form encoding, byte by byte: letters, digits, ! $ ' ( ) * - . _ and @ as
// they are, a blank as "+", every other byte as "%" and two upper-case
// hexadecimal digits.
AnsiString FormEncode(const AnsiString& bytes);

// "Usuario=<user>&Senha=<password>", each value form-encoded from its
// code page 1252 bytes; one array element per byte.
platform::TBytes InfoPageBody(const UnicodeString& user, const UnicodeString& password);

// The profile that a limit allows: below 148 kbps 0, up to 281 1, from 282 on 2.
std::uint8_t LimitToProfile(std::int32_t kbps);

// Asks the window's browser for the page of the window's account.
void RequestInfoPage(TfrmPrincipal& window);

// Reads the limit from the browser's document; a profile that changes goes
// to sKbps and the settings file, and an encoder whose last state read was
// running is restarted on a document rebuilt with it. A page without a
// readable limit, or a failed write or restart, ends this silently.
void ApplyPageLimit(TfrmPrincipal& window);

}  // namespace vc::console
