#include "platform/codepage/CodePage.h"

#include <iconv.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vc::platform {
namespace {

constexpr int kSystemAnsiCodePage = 1252;
constexpr char kDefaultChar = '?';
constexpr char16_t kReplacementChar = u'\uFFFD';
const char* const kUtf16 = "UTF-16LE";

// One iconv conversion descriptor, used by one thread only.
class Iconv {
 public:
  Iconv(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Iconv() {
    if (valid()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The whole input converted, or none when the converter refuses any of it.
  std::optional<std::string> Convert(const char* data, std::size_t size) {
    std::array<char, 16> out{};
    char* in = const_cast<char*>(data);
    char* outPtr = out.data();
    std::size_t inLeft = size;
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    return std::string(out.data(), outPtr);
  }

 private:
  iconv_t cd_;
};

std::string IconvName(int codePage) { return "CP" + std::to_string(codePage); }

// The converter between the two encodings, kept for the thread: opening one
// loads iconv's modules, and a descriptor must not be shared between threads.
Iconv& Converter(const std::string& to, const std::string& from) {
  thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<Iconv>> converters;
  auto& converter = converters[{to, from}];
  if (!converter) converter = std::make_unique<Iconv>(to, from);
  return *converter;
}

// The code page itself when iconv knows it, else the system's ANSI code page.
std::string ResolvedName(int codePage) {
  if (codePage != CP_ACP && Converter(IconvName(codePage), kUtf16).valid()) return IconvName(codePage);
  return IconvName(kSystemAnsiCodePage);
}

// The character that starts at `text[at]`, as UTF-16 bytes; `length` is set
// to the bytes it takes (one or two).
std::optional<std::string> ConvertCharacter(Iconv& converter, const AnsiString& text, std::size_t at,
                                            std::size_t& length) {
  for (length = 1; length <= 2 && at + length <= text.size(); ++length) {
    if (auto converted = converter.Convert(text.data() + at, length)) return converted;
  }
  length = 1;
  return std::nullopt;
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

AnsiString WideCharToMultiByte(int codePage, const UnicodeString& wide) {
  AnsiString result;
  if (wide.isEmpty()) return result;
  Iconv& converter = Converter(ResolvedName(codePage), kUtf16);
  const auto* units = reinterpret_cast<const char16_t*>(wide.utf16());
  const qsizetype count = wide.size();
  result.reserve(static_cast<std::size_t>(count));
  for (qsizetype i = 0; i < count;) {
    const qsizetype length = IsHighSurrogate(units[i]) && i + 1 < count && IsLowSurrogate(units[i + 1]) ? 2 : 1;
    std::array<char, 4> bytes{};
    for (qsizetype k = 0; k < length; ++k) {
      bytes[2 * k] = static_cast<char>(units[i + k] & 0xFF);
      bytes[2 * k + 1] = static_cast<char>(units[i + k] >> 8);
    }
    const auto converted = converter.Convert(bytes.data(), static_cast<std::size_t>(2 * length));
    result += converted ? *converted : std::string(static_cast<std::size_t>(length), kDefaultChar);
    i += length;
  }
  return result;
}

UnicodeString MultiByteToWideChar(int codePage, const AnsiString& text) {
  UnicodeString result;
  Iconv& converter = Converter(kUtf16, ResolvedName(codePage));
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    const auto converted = ConvertCharacter(converter, text, i, length);
    if (converted) {
      result += QString::fromUtf16(reinterpret_cast<const char16_t*>(converted->data()),
                                   static_cast<qsizetype>(converted->size() / 2));
    } else {
      result += QChar(kReplacementChar);
    }
  }
  return result;
}

}  // namespace vc::platform
