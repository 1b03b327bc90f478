#pragma once
// A main window started as the program starts it, from a settings file (and
// a language file) that the test lays out first, in a temporary program folder
// with message boxes answered and recorded.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "console/TfrmPrincipal.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

namespace vc::test {

class StartupTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (form != nullptr) vc::platform::Free(form);
  }
  void WriteSettings(const QByteArray& text) {
    QFile file(folder.file("Vistacast.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }
  void Start() {
    vc::platform::Application->Initialize();
    form = new vc::console::TfrmPrincipal(nullptr);
  }
  QByteArray SettingsText() const {
    QFile file(folder.file("Vistacast.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QByteArray ErrorLogText() const {
    QFile file(folder.file("Erros.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static QStringList Entries(const vc::platform::TcxComboBox& box) {
    QStringList entries;
    for (int i = 0; i < box.Properties()->Items()->Count(); ++i) entries << box.Properties()->Items()->Strings(i);
    return entries;
  }

  TempProgramFolder folder;
  MessageBoxRecorder boxes;
  vc::console::TfrmPrincipal* form = nullptr;
};

}  // namespace vc::test
