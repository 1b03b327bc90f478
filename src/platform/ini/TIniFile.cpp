/*
 * Connects IniDocument to files: free functions read a file's bytes into a document or replace the
 * file with a document's bytes, and TIniFile keeps only the path, so each read parses the whole
 * file afresh and each write reads, changes and replaces it within one call.
 */
#include "platform/ini/TIniFile.h"

#include "platform/ini/FileReplace.h"
#include "platform/ini/IniDocument.h"
#include "platform/resource/ProgramStrings.h"

namespace vc::platform {

namespace {
EIniFileException IniFileWriteError(const UnicodeString& path) {
  return EIniFileException(&SIniFileWriteError, {path});
}
}  // namespace

EFOpenError::EFOpenError(const UnicodeString& path) : Exception(&SFOpenError, {path}) {}

std::optional<IniDocument> ReadExistingIniDocument(const UnicodeString& path) {
  AnsiString bytes;
  // An absent file reads as empty bytes and so as an empty document; only a failed read gives
  // none.
  if (!ReadFileContents(path, bytes)) return std::nullopt;
  return IniDocument::FromBytes(bytes);
}

IniDocument ReadIniDocument(const UnicodeString& path) {
  AnsiString bytes;
  if (!ReadFileContents(path, bytes)) return {};
  return IniDocument::FromBytes(bytes);
}

IniDocument ReadIniDocumentToChange(const UnicodeString& path) {
  AnsiString bytes;
  // Unlike the reader path, an unreadable file stops the write before anything is replaced.
  if (!ReadFileContents(path, bytes)) throw IniFileWriteError(path);
  return IniDocument::FromBytes(bytes);
}

void WriteIniDocument(const UnicodeString& path, const IniDocument& document) {
  if (!ReplaceFileContents(path, document.ToBytes())) throw IniFileWriteError(path);
}

TIniFile::TIniFile(UnicodeString fileName) : fileName_(std::move(fileName)) {}

UnicodeString TIniFile::ReadString(const UnicodeString& section, const UnicodeString& ident,
                                   const UnicodeString& fallback) const {
  return ReadIniDocument(fileName_).ReadString(section, ident, fallback);
}

std::int32_t TIniFile::ReadInteger(const UnicodeString& section, const UnicodeString& ident,
                                   std::int32_t fallback) const {
  return ReadIniDocument(fileName_).ReadInteger(section, ident, fallback);
}

void TIniFile::WriteString(const UnicodeString& section, const UnicodeString& ident,
                           const UnicodeString& value) {
  IniDocument document = ReadIniDocumentToChange(fileName_);
  document.WriteString(section, ident, value);
  WriteIniDocument(fileName_, document);
}

void TIniFile::WriteInteger(const UnicodeString& section, const UnicodeString& ident, std::int32_t value) {
  // Goes through WriteString, so an integer write is one full read and replace of the file too.
  WriteString(section, ident, QString::number(value));
}

}  // namespace vc::platform
