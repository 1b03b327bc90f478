#pragma once
// The application object: title, the main form, the message loop, and the
// exception event that every exception escaping an event handler reaches
// (silent aborts excepted).
#include <functional>
#include <new>
#include <vector>

#include "platform/component/Component.h"
#include "platform/component/Exception.h"
#include "platform/component/MessageBox.h"

namespace vc::platform {

class TCustomForm;
class TApplicationEvents;

using TExceptionEvent = std::function<void(TObject* Sender, Exception& E)>;

class TApplication : public TComponent {
  VC_CLASS(TApplication)

 public:
  TApplication();

  // Needs the QApplication; keeps the loop running while no window is shown.
  void Initialize();
  UnicodeString Title() const { return title_; }
  void SetTitle(const UnicodeString& title);

  // Creates a form owned by the application; the first one becomes the main
  // form. The reference names the form already while its constructor (and so
  // its creation event) runs, so handlers reached from there can use it; a
  // constructor that fails leaves it null.
  template <class Form>
  void CreateForm(Form** reference) {
    void* memory = ::operator new(sizeof(Form));
    Form* form = static_cast<Form*>(memory);
    if (reference != nullptr) *reference = form;
    try {
      new (memory) Form(this);
    } catch (...) {
      if (reference != nullptr) *reference = nullptr;
      ::operator delete(memory);
      throw;
    }
    if (mainForm_ == nullptr) mainForm_ = form;
  }
  TCustomForm* MainForm() const { return mainForm_; }

  // Shows the main form and runs the message loop until Terminate; then frees the forms.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  void ProcessMessages();
  void Minimize();

  // Call from inside a catch block: passes the exception being handled to the
  // exception event (or shows it when nothing handles it); a silent abort is dropped.
  void HandleException(TObject* sender);
  // Runs a handler that a Qt event started, passing exceptions to HandleException.
  void RunHandler(TObject* sender, const std::function<void()>& handler);

  // A message box with the application's window as its owner.
  int MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags = MB_OK);

  TExceptionEvent OnException;

 private:
  friend class TApplicationEvents;
  void DeliverException(TObject* sender, Exception& error);
  void ShowException(const Exception& error);

  UnicodeString title_;
  TCustomForm* mainForm_ = nullptr;
  bool terminated_ = false;
  std::vector<TApplicationEvents*> events_;
};

extern TApplication* const Application;

// The exception event of the application offered as a component of a form.
class TApplicationEvents : public TComponent {
  VC_CLASS(TApplicationEvents)

 public:
  explicit TApplicationEvents(TComponent* owner);
  ~TApplicationEvents() override;

  TExceptionEvent OnException;
};

}  // namespace vc::platform
