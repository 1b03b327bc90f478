#pragma once
// The main window on screen (offscreen) with its settings panel, worked as an
// operator works it: clicks on buttons and options, typing into editors and
// into the file list's grid, choices in lists; message boxes and the
// open-file dialog are answered by the tests.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "MainWindowFixture.h"
#include "console/InterfaceLanguage.h"
#include "lang/LcUnit.h"
#include "platform/component/MessageBox.h"
#include "platform/component/OpenDialog.h"

namespace vc::test {

class SettingsPanelTest : public MainWindowTest {
 protected:
  static inline const QString kLanguageFile = QStringLiteral(VC_SHIPPED_LANGUAGE_FILE);

  void SetUp() override {
    console::OverrideLanguageFilePath(kLanguageFile);
    MainWindowTest::SetUp();
    form->Show();
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  }

  void TearDown() override {
    vc::platform::SetOpenDialogHook(nullptr);
    lang::LcUnitFinalization();
    MainWindowTest::TearDown();
    console::OverrideLanguageFilePath(QString());
  }

  // The start-up has listed the file's languages and, on this first start,
  // chosen the Portuguese.
  void ListLanguages() {
    ASSERT_EQ(form->CBIdiomas->ItemIndex(), 0);
    ASSERT_EQ(form->iIdioma, 0);
  }

  QByteArray SettingsFile() const {
    QFile file(folder.file(QStringLiteral("Vistacast.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The one box shown since the last look, which is then forgotten.
  vc::platform::TMessageBoxRequest OnlyBox() {
    EXPECT_EQ(boxes.boxes.size(), 1u);
    vc::platform::TMessageBoxRequest box =
        boxes.boxes.empty() ? vc::platform::TMessageBoxRequest{} : boxes.boxes.back();
    boxes.boxes.clear();
    return box;
  }

  // A video file in the program's folder.
  QString MakeVideo() const {
    QFile file(folder.file(QStringLiteral("clip.wmv")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return file.fileName();
  }

  static void Press(vc::platform::TControl* control) { QTest::mouseClick(control->Widget(), Qt::LeftButton); }

  // Replaces the editor's text by keystrokes; control characters come as a paste.
  static void TypeText(QLineEdit* line, const QString& text) {
    line->selectAll();
    line->del();
    for (const QChar c : text) {
      if (c.unicode() < 32)
        line->insert(c);
      else if (c.unicode() < 128)
        QTest::keyClick(line, char(c.unicode()));
      else
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  static void Type(vc::platform::TcxTextEdit* edit, const QString& text) {
    TypeText(static_cast<QLineEdit*>(edit->Widget()), text);
  }

  static void Choose(vc::platform::TcxComboBox* box, const QString& text) {
    auto* widget = static_cast<QComboBox*>(box->Widget());
    const int index = widget->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    widget->setCurrentIndex(index);
    emit widget->activated(index);
  }

  QTableView* Grid() const { return static_cast<QTableView*>(form->grdCadArquivos->Widget()); }

  // The in-place editor of the grid's current cell, opened as a keystroke opens it.
  QLineEdit* CellEditor() const {
    const QModelIndex cell = Grid()->currentIndex();
    if (Grid()->indexWidget(cell) == nullptr) Grid()->edit(cell);
    QWidget* editor = Grid()->indexWidget(cell);
    return editor != nullptr ? editor->findChild<QLineEdit*>() : nullptr;
  }

  void TypeInGrid(const QString& text) {
    QLineEdit* edit = CellEditor();
    ASSERT_NE(edit, nullptr) << "the grid edits in place";
    TypeText(edit, text);
  }

  // The paths of the file list's stored rows, in order.
  QStringList Rows() const {
    QStringList rows;
    vc::platform::TDataSet& table = *form->cdsArquivos;
    for (int row = 0; row < table.DisplayRowCount(); ++row)
      if (!(table.State() == vc::platform::dsInsert && row == table.RecNo() - 1))
        rows.append(table.DisplayText(row, form->cdsArquivosEndereco->Index()));
    return rows;
  }

  // Novo, the path typed into the new row, Salvar.
  void AddFile(const QString& path) {
    Press(form->BNovoArquivo);
    TypeInGrid(path);
    Press(form->BSalvarArquivo);
  }
};

}  // namespace vc::test
