#pragma once
// The small language files that the test build makes from support/languages/.
#include <QString>

namespace vc::test {

// The built language file of that name (e.g. "basic.lcf").
QString LanguageFile(const char* name);
// A source file of the language files (e.g. "basic.lcs").
QString LanguageSource(const char* name);

}  // namespace vc::test
