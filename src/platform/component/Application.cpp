/*
 * Implements the application object: the message loop, the main form and the path of an exception
 * out of an event handler. RunHandler catches, HandleException rethrows to sort by type, and
 * DeliverException hands the result to the application's OnException and to each registered
 * TApplicationEvents, or shows a message box when none has a handler. TApplicationEvents objects
 * add themselves to that list when constructed and leave it when destroyed.
 */
#include "platform/component/Application.h"

#include <QApplication>
#include <algorithm>

#include "platform/component/Form.h"
#include "platform/component/MetaClass.h"

namespace vc::platform {
namespace {
TApplication& TheApplication() {
  static TApplication application;
  return application;
}
}  // namespace

TApplication* const Application = &TheApplication();

VC_DEFINE_CLASS(TApplication, TComponent, StringProperty("Title", &TApplication::Title, &TApplication::SetTitle))

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::Initialize() { QApplication::setQuitOnLastWindowClosed(false); }

void TApplication::SetTitle(const UnicodeString& title) {
  title_ = title;
  QApplication::setApplicationDisplayName(title);
}

void TApplication::Run() {
  // A Terminate before Run skips the loop altogether, but the forms are still freed.
  if (!terminated_) {
    if (mainForm_ != nullptr) mainForm_->Show();
    QApplication::exec();
  }
  // Cleared before the components are destroyed, so MainForm never names a freed form.
  mainForm_ = nullptr;
  DestroyComponents();
}

void TApplication::Terminate() {
  terminated_ = true;
  QApplication::quit();
}

void TApplication::ProcessMessages() { QApplication::processEvents(QEventLoop::AllEvents); }

void TApplication::Minimize() {
  if (mainForm_ != nullptr && mainForm_->Widget() != nullptr) mainForm_->Widget()->showMinimized();
}

void TApplication::HandleException(TObject* sender) {
  try {
    // Rethrows the exception being handled so that the catch clauses below sort it by type; an
    // EAbort ends here without a report.
    throw;
  } catch (const EAbort&) {
  } catch (Exception& error) {
    DeliverException(sender, error);
  } catch (const std::exception& error) {
    // A standard exception is wrapped so that the event sees an Exception; what() is read as local
    // 8-bit text.
    Exception wrapped(QString::fromLocal8Bit(error.what()));
    DeliverException(sender, wrapped);
  } catch (...) {
    Exception wrapped(QStringLiteral("Unknown exception"));
    DeliverException(sender, wrapped);
  }
}

void TApplication::RunHandler(TObject* sender, const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    HandleException(sender);
  }
}

int TApplication::MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) {
  return ShowMessageBox({text, caption, flags});
}

// An exception raised by the exception event itself is dropped: nothing is
// left to report it to, and it must not unwind into the Qt event loop.
void TApplication::DeliverException(TObject* sender, Exception& error) {
  // Counts as handled when the application or any registered events component has a handler set.
  const bool handled = OnException || std::any_of(events_.begin(), events_.end(), [](TApplicationEvents* e) {
                         return static_cast<bool>(e->OnException);
                       });
  try {
    if (!handled) {
      ShowException(error);
      return;
    }
    if (OnException) OnException(sender, error);
    // Iterates over a copy, since a handler may create or destroy TApplicationEvents and so change
    // events_.
    for (TApplicationEvents* events : std::vector(events_))
      if (events->OnException) events->OnException(sender, error);
  } catch (...) {
  }
}

void TApplication::ShowException(const Exception& error) { MessageBox(error.Message(), title_, MB_OK | MB_ICONERROR); }

VC_DEFINE_CLASS(TApplicationEvents, TComponent)

TApplicationEvents::TApplicationEvents(TComponent* owner) : TComponent(owner) { Application->events_.push_back(this); }

TApplicationEvents::~TApplicationEvents() {
  auto& all = Application->events_;
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace vc::platform
