#pragma once
// A top-level window. A form class of the program derives from TForm and adds
// its own class record, so the class chain reads TComponent, TControl,
// TWinControl, TScrollingWinControl, TCustomForm, TForm, then the form's class.
#include <functional>

#include "platform/component/WinControl.h"

namespace vc::platform {

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TCustomForm : public TScrollingWinControl {
  VC_CLASS(TCustomForm)

 public:
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  void SetVisible(bool visible) override;
  void SetBounds(int left, int top, int width, int height) override;
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientWidth(int width) { SetWidth(width); }
  void SetClientHeight(int height) { SetHeight(height); }

  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool on) { doubleBuffered_ = on; }

  // Asks OnClose; unless the action is caNone the main form ends the
  // application and any other form hides. Exceptions (a silent abort from
  // OnClose) go to the caller and the form stays.
  void Close();
  void BringToFront();

  TCloseEvent OnClose;
  // Runs just before the form is freed; exceptions go to the application's exception event.
  TNotifyEvent OnDestroy;

  void BeforeDestruction() override;

 protected:
  void ApplyCaption() override;
  bool ShowsControlsWhileHidden() const override { return true; }

 private:
  TFormBorderStyle borderStyle_ = bsSizeable;
  bool doubleBuffered_ = false;
};

class TForm : public TCustomForm {
  VC_CLASS(TForm)

 public:
  using TCustomForm::TCustomForm;
};

}  // namespace vc::platform
