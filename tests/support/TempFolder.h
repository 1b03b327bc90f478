#pragma once
#include <QString>
#include <QTemporaryDir>

namespace vc::test {

// A fresh temporary folder that stands in as the program's folder while it lives.
class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  QString path() const { return dir_.path() + QLatin1Char('/'); }
  QString file(const QString& name) const { return path() + name; }

 private:
  QTemporaryDir dir_;
};

}  // namespace vc::test
