#pragma once
// How a text setting is written on its line of the settings file and read
// back, so that every value comes back exactly as it was saved.
//
// A value that a line carries as it stands is written so, exactly as every
// earlier file holds it. Any other value gets a form that the line carries:
// - blanks at either end, or single quotes around the whole: the value inside
//   a pair of double quotes, which every reader strips;
// - a zero, a carriage return or a line feed, or double quotes around the
//   whole: its code page 1252 bytes as hexadecimal digits inside two pairs of
//   double quotes;
// - a character outside code page 1252: "U" and its UTF-8 bytes as
//   hexadecimal digits inside two pairs of double quotes.
// A value reads back with double quotes around it only when its line held two
// pairs, and no value that ever read back as it was written had them, so
// these forms never change how an earlier file reads.
#include <cstdint>
#include <optional>

#include "platform/core/Text.h"

namespace vc::console {

UnicodeString SettingsValueToLine(const UnicodeString& value);

// `line`: the value as the line reads (IniDocument::Value). A value written
// as it stands is cut to what the profile functions give back; a value in one
// of the forms above comes back whole.
UnicodeString SettingsValueFromLine(const UnicodeString& line);

// The password is stored scrambled (ScramblePassword) in the same forms; one
// with characters outside code page 1252 has its UTF-8 bytes scrambled.
UnicodeString PasswordToLine(const UnicodeString& clearText, std::uint8_t key);
UnicodeString PasswordFromLine(const UnicodeString& line, std::uint8_t key);

}  // namespace vc::console
