/*
 * Builds paths under the folders that the build passes in as VC_TEST_LANGUAGE_FILES and
 * VC_TEST_LANGUAGE_SOURCES.
 */
#include "support/LanguageFiles.h"

namespace vc::test {

QString LanguageFile(const char* name) { return QStringLiteral(VC_TEST_LANGUAGE_FILES "/") + QLatin1String(name); }

QString LanguageSource(const char* name) {
  return QStringLiteral(VC_TEST_LANGUAGE_SOURCES "/") + QLatin1String(name);
}

}  // namespace vc::test
