#pragma once
// The main window's records of the shipped language source, and the text of
// the real window that a record's path leads to.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <vector>

#include "LanguageSource.h"
#include "lang/PropertyPath.h"
#include "platform/component/MetaClass.h"

namespace vc::test {

// The records of the main window's class, and the file's languages in `languages`.
inline std::vector<lcfgen::PropertyRecord> WindowRecords(std::vector<lcfgen::Language>& languages) {
  QFile file(QStringLiteral(VC_LANGUAGE_SOURCE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const lcfgen::LanguageSource source = lcfgen::ParseLanguageSource(QString::fromUtf8(file.readAll()));
  languages = source.languages;
  const auto window = std::find_if(source.classes.begin(), source.classes.end(),
                                   [](const lcfgen::ClassEntry& c) { return c.name == "TFRMPRINCIPAL"; });
  EXPECT_NE(window, source.classes.end());
  return window == source.classes.end() ? std::vector<lcfgen::PropertyRecord>{} : window->records;
}

// The text that a record's path leads to on the window.
inline UnicodeString TextAt(vc::platform::TComponent& form, const QByteArray& key) {
  using namespace vc::platform;
  const qsizetype dash = key.indexOf('-');
  TObject* object = form.FindComponent(QString::fromLatin1(key.left(dash)));
  if (object == nullptr) return QStringLiteral("<no component>");
  std::vector<AnsiString> parts;
  for (const QByteArray& part : key.mid(dash + 1).split('.')) parts.push_back(part.toStdString());
  int index = 0;
  lang::TPartKind kind = lang::TPartKind::Name;
  const TPropInfo* property = lang::LcResolvePropPath(object, parts, 0, index, kind);
  if (property == nullptr || property->Kind() != TPropKind::String || !property->IsWritable())
    return QStringLiteral("<no writable text>");
  return property->GetStrProp(*object);
}

}  // namespace vc::test
