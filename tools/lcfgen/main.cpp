// lcfgen SOURCE OUTPUT: writes the resource script of a language file from its
// readable source; windres and ld then make the module.
#include <QFile>
#include <QSaveFile>
#include <cstdio>

#include "LanguageSource.h"
#include "RcScript.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lcfgen SOURCE OUTPUT.rc\n");
    return 2;
  }
  QFile input(QString::fromLocal8Bit(argv[1]));
  if (!input.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  try {
    const auto source = lcfgen::ParseLanguageSource(QString::fromUtf8(input.readAll()));
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(lcfgen::RcScript(source)) < 0 || !output.commit()) {
      std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
      return 1;
    }
  } catch (const lcfgen::SourceError& error) {
    std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
