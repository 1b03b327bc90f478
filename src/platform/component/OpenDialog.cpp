/*
 * Runs an open-file dialog on a QFileDialog, or on a test hook when one is installed, converting
 * the pipe-separated filter to Qt's form and storing the chosen path with native separators.
 */
#include "platform/component/OpenDialog.h"

#include <QFileDialog>

#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {

TOpenDialogHook& CurrentHook() {
  static TOpenDialogHook hook;
  return hook;
}

// "Videos|*.wmv;*.avi" becomes "Videos (*.wmv *.avi)".
QString QtFilter(const UnicodeString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  // Takes label and pattern pairs; a trailing label without a pattern is dropped, and an empty
  // filter gives an empty filter string.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters.append(
        QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '))));
  return filters.join(QStringLiteral(";;"));
}

}  // namespace

VC_DEFINE_CLASS(TOpenDialog, TComponent, StringProperty("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle))

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

TOpenDialogHook SetOpenDialogHook(TOpenDialogHook hook) {
  TOpenDialogHook previous = std::move(CurrentHook());
  CurrentHook() = std::move(hook);
  return previous;
}

bool TOpenDialog::Execute() {
  if (CurrentHook()) return CurrentHook()(*this);
  QFileDialog dialog(nullptr, title_, initialDir_, QtFilter(filter_));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Only existing files can be chosen; on cancel FileName keeps its old value.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName_ = QDir::toNativeSeparators(dialog.selectedFiles().first());
  return true;
}

}  // namespace vc::platform
