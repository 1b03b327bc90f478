/*
 * Tests how the application layer runs handlers and reports their exceptions. A handler started
 * from the widget side (a click, a timer tick, a menu pick, a window close) or through RunHandler
 * has its exception caught and reported. A handler called from code lets the exception reach the
 * caller. The fixture's ExceptionRecorder keeps each reported exception's sender, class name and
 * message, and MessageBoxRecorder records message boxes and answers them. Timers only tick inside
 * the event loop, so timer tests spin it with RunLoopUntil. Hooks replace the open dialog so no
 * operator is needed.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/component/Application.h"
#include "platform/component/ImageList.h"
#include "platform/component/Menu.h"
#include "platform/component/OpenDialog.h"
#include "platform/component/PNGButton.h"
#include "platform/component/TestForm.h"
#include "platform/component/Timer.h"
#include "platform/resource/ProgramStrings.h"
#include "support/ExceptionRecorder.h"
#include "support/MessageBoxRecorder.h"

using namespace vc::platform;
using vc::test::ExceptionRecorder;
using vc::test::MessageBoxRecorder;
using vc::test::TfrmTeste;

namespace {

// Runs the event loop until done() holds; a guard ends a test that would hang.
void RunLoopUntil(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer poll;
  // done() is polled every millisecond. The 10-second single shot quits the loop if it never
  // holds, so callers check the outcome themselves.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  poll.start(1);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  loop.exec();
}

class EventDispatchTest : public ::testing::Test {
 protected:
  // Owned by and placed on the form, and named so a report can be matched to its sender.
  TPNGButton* Button(const char* name) {
    auto* button = new TPNGButton(&form);
    button->SetName(QString::fromLatin1(name));
    button->SetParent(&form);
    return button;
  }
  // Clicking through the QAbstractButton takes the widget's route, the one whose exceptions are
  // caught. Calling Click() on the control is the code route, tested separately.
  void ClickOnScreen(TControl* control) { static_cast<QAbstractButton*>(control->Widget())->click(); }

  TfrmTeste form{nullptr};
  ExceptionRecorder errors;
};

// The exception is reported once, with the clicked button as sender, under its own class name, and
// with the text of the resource string it was built from as its message.
TEST_F(EventDispatchTest, AnExceptionFromAClickReachesTheExceptionEvent) {
  auto* button = Button("BExcluirArquivo");
  button->OnClick = [](TObject*) { throw EDatabaseError(&SDataSetEmpty); };
  ClickOnScreen(button);
  ASSERT_EQ(errors.records.size(), 1u);
  EXPECT_EQ(errors.records[0].sender, button);
  EXPECT_EQ(errors.records[0].className, "EDatabaseError");
  EXPECT_EQ(errors.records[0].message, "Cannot perform this operation on an empty dataset");
}

// Abort stops the handler at once, so after stays false, and it is not reported as an error.
TEST_F(EventDispatchTest, ASilentAbortEndsTheHandlerWithoutReachingTheEvent) {
  auto* button = Button("BSalvar");
  bool after = false;
  button->OnClick = [&](TObject*) {
    Abort();
    after = true;
  };
  ClickOnScreen(button);
  EXPECT_FALSE(after);
  EXPECT_TRUE(errors.records.empty());
}

// An exception from outside this class family is reported under the class name Exception, with its
// text as the message.
TEST_F(EventDispatchTest, ForeignExceptionsArriveAsExceptions) {
  auto* button = Button("BAtivar");
  button->OnClick = [](TObject*) { throw std::runtime_error("bad thing"); };
  ClickOnScreen(button);
  ASSERT_EQ(errors.records.size(), 1u);
  EXPECT_EQ(errors.records[0].className, "Exception");
  EXPECT_EQ(errors.records[0].message, "bad thing");
}

// Click() called from code lets the exception escape to the test, and nothing is recorded.
TEST_F(EventDispatchTest, ACodeCallOfAHandlerLetsTheExceptionGoToTheCaller) {
  auto* button = Button("BAtivar");
  button->OnClick = [](TObject*) { throw Exception(QStringLiteral("start failed")); };
  EXPECT_THROW(button->Click(), Exception);
  EXPECT_TRUE(errors.records.empty());
}

// RunHandler runs a function as a widget event would, with the form as sender. The events
// component hears only the first exception because it is freed before the second. The recorder
// gets both, so the application-wide report happens alongside any TApplicationEvents.
TEST_F(EventDispatchTest, ApplicationEventsComponentsHearExceptionsToo) {
  auto* events = new TApplicationEvents(&form);
  QStringList heard;
  events->OnException = [&](TObject*, Exception& e) { heard.append(e.ClassName()); };
  Application->RunHandler(&form, [] { throw EConvertError(QStringLiteral("'x' is not a valid integer value")); });
  EXPECT_EQ(heard, QStringList{"EConvertError"});
  Free(events);
  Application->RunHandler(&form, [] { throw EConvertError(QStringLiteral("again")); });
  EXPECT_EQ(heard.size(), 1);
  EXPECT_EQ(errors.records.size(), 2u);
}

// With OnException cleared, the exception's message is shown in an error box captioned with the
// application title.
TEST_F(EventDispatchTest, WithoutAnExceptionEventTheMessageIsShown) {
  Application->OnException = nullptr;
  MessageBoxRecorder boxes;
  Application->SetTitle("Vistacast");
  Application->RunHandler(&form, [] { throw Exception(QStringLiteral("boom")); });
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, "boom");
  EXPECT_EQ(boxes.boxes[0].Caption, "Vistacast");
  EXPECT_EQ(boxes.boxes[0].Icon(), MB_ICONERROR);
}

// The third tick disables the timer and throws, and the exception is reported with the timer as
// sender. A later processEvents then confirms the disabled timer no longer ticks.
TEST_F(EventDispatchTest, ATimerFiresOnTheEventLoopAndItsExceptionsReachTheEvent) {
  auto* timer = new TTimer(&form);
  timer->SetName("TimerStatus");
  timer->SetInterval(5);
  int ticks = 0;
  timer->SetOnTimer([&](TObject*) {
    if (++ticks == 3) {
      timer->SetEnabled(false);
      throw Exception(QStringLiteral("encoder gone"));
    }
  });
  EXPECT_EQ(ticks, 0) << "nothing fires outside the event loop";
  RunLoopUntil([&] { return ticks >= 3; });
  EXPECT_EQ(ticks, 3);
  ASSERT_EQ(errors.records.size(), 1u);
  EXPECT_EQ(errors.records[0].sender, timer);

  QApplication::processEvents();
  EXPECT_EQ(ticks, 3) << "a disabled timer stays quiet";
}

// Timers started one millisecond apart meet every phase of the event loop's
// wake-ups; none of them may fire before its interval has passed.
TEST_F(EventDispatchTest, ATimerNeverFiresBeforeItsInterval) {
  constexpr unsigned kInterval = 100;
  constexpr int kTimers = 60;
  std::vector<QElapsedTimer> sinceStart(kTimers);
  std::vector<qint64> firstTickNs(kTimers, -1);
  // A busy-wait of one millisecond separates each timer's start from the previous one, so the 60
  // starts fall on different phases of the loop.
  for (int i = 0; i < kTimers; ++i) {
    QElapsedTimer gap;
    gap.start();
    while (gap.nsecsElapsed() < 1'000'000) {
    }
    auto* timer = new TTimer(&form);
    timer->SetInterval(kInterval);
    sinceStart[i].start();
    // On its first tick each handler disables its own timer and stores the nanoseconds since that
    // timer's start. -1 means the timer has not fired yet.
    timer->SetOnTimer([&, i, timer](TObject*) {
      timer->SetEnabled(false);
      firstTickNs[i] = sinceStart[i].nsecsElapsed();
    });
  }
  RunLoopUntil([&] { return std::ranges::none_of(firstTickNs, [](qint64 ns) { return ns < 0; }); });
  // 100 ms is 100,000,000 ns, so any first tick measured sooner fails.
  for (int i = 0; i < kTimers; ++i) EXPECT_GE(firstTickNs[i], kInterval * 1'000'000LL) << "timer " << i;
}

// A new timer is enabled with a 1000 ms interval. An interval of 0 must keep it silent: the
// witness's three 5 ms ticks give the loop time in which it could have fired.
TEST_F(EventDispatchTest, ATimerWithoutHandlerOrIntervalStaysQuiet) {
  auto* timer = new TTimer(&form);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000u);
  int ticks = 0;
  timer->SetInterval(0);
  timer->SetOnTimer([&](TObject*) { ++ticks; });
  auto* witness = new TTimer(&form);
  int witnessTicks = 0;
  witness->SetInterval(5);
  witness->SetOnTimer([&](TObject*) { ++witnessTicks; });
  RunLoopUntil([&] { return witnessTicks >= 3; });
  EXPECT_EQ(ticks, 0);
}

TEST_F(EventDispatchTest, AHookAnswersMessageBoxesAndSeesWhatTheyShow) {
  // Built with IDNO, the recorder returns that answer and records the box's text, caption, and the
  // button and icon parts of its flags.
  MessageBoxRecorder boxes(IDNO);
  const int answer =
      Application->MessageBox("Deseja realmente excluir esse arquivo?", "Vistacast", MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(answer, IDNO);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].Text, "Deseja realmente excluir esse arquivo?");
  EXPECT_EQ(boxes.boxes[0].Caption, "Vistacast");
  EXPECT_EQ(boxes.boxes[0].Buttons(), MB_YESNO);
  EXPECT_EQ(boxes.boxes[0].Icon(), MB_ICONQUESTION);
}

// With no recorder, a real QMessageBox opens, and the timer keeps ticking while MessageBox waits.
// On the third tick with the box open, the handler reads its icon and modality and clicks Yes,
// which makes MessageBox return IDYES.
TEST_F(EventDispatchTest, ARealBoxIsApplicationModalAndTimersRunWhileItIsOpen) {
  auto* timer = new TTimer(&form);
  timer->SetInterval(5);
  int ticks = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::WindowModality modality = Qt::NonModal;
  timer->SetOnTimer([&](TObject*) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Ticks while no box is active are not counted, so ticks reaches 3 only while the box is open.
    if (box == nullptr || ++ticks < 3) return;
    timer->SetEnabled(false);
    icon = box->icon();
    modality = box->windowModality();
    box->button(QMessageBox::Yes)->click();
  });
  const int answer = Application->MessageBox("Sair?", "Vistacast", MB_YESNO | MB_ICONWARNING);
  EXPECT_EQ(answer, IDYES);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(modality, Qt::ApplicationModal);
}

TEST_F(EventDispatchTest, TheOpenDialogHookPicksAFile) {
  auto* dialog = new TOpenDialog(&form);
  dialog->SetTitle("Abrir arquivo de vídeo");
  QString seenTitle;
  // SetOpenDialogHook returns the hook it replaces, restored at the end so later tests see it
  // again. The hook sees the dialog as configured, and its result becomes Execute's result.
  auto previous = SetOpenDialogHook([&](TOpenDialog& d) {
    seenTitle = d.Title();
    d.SetFileName("/videos/abertura.wmv");
    return true;
  });
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), "/videos/abertura.wmv");
  EXPECT_EQ(seenTitle, "Abrir arquivo de vídeo");
  SetOpenDialogHook([](TOpenDialog&) { return false; });
  EXPECT_FALSE(dialog->Execute());
  SetOpenDialogHook(std::move(previous));
}

// OnPopup runs before the entries are turned into QActions, so its caption change is what shows.
// An entry captioned "-" becomes a separator, and image index 0 gives the action the red picture
// from the image list.
TEST_F(EventDispatchTest, APopupMenuShowsItsEntriesAsTheyAreWhenItOpens) {
  auto* menu = new TPopupMenu(&form);
  auto* images = new TImageList(&form);
  QPixmap red(16, 16);
  red.fill(Qt::red);
  images->Add(red);
  menu->SetImages(images);
  auto entry = [&](const char* name, const char* caption, int image) {
    auto* item = new TMenuItem(&form);
    item->SetName(QString::fromLatin1(name));
    item->SetCaption(QString::fromUtf8(caption));
    item->SetImageIndex(image);
    menu->Items()->Add(item);
    return item;
  };
  auto* start = entry("MenuAtivar_Desativar", "Gravar", 0);
  entry("N1", "-", -1);
  auto* close = entry("Fechar1", "Fechar", -1);
  menu->OnPopup = [&](TObject*) { start->SetCaption("Transmitir"); };
  close->OnClick = [](TObject*) { throw Exception(QStringLiteral("close failed")); };

  menu->Popup(10, 10);
  const QList<QAction*> actions = menu->Menu()->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0]->text(), "Transmitir");
  EXPECT_FALSE(actions[0]->icon().isNull());
  EXPECT_TRUE(actions[1]->isSeparator());
  // Triggering the action runs the item's OnClick on the caught route, and the report names the
  // menu item as sender.
  actions[2]->trigger();
  ASSERT_EQ(errors.records.size(), 1u);
  EXPECT_EQ(errors.records[0].sender, close);
  menu->Menu()->hide();
}

// Abort in OnClose reaches the caller of Close() from code. When the window's own close is asked
// for, the abort is absorbed: the form stays visible and nothing is recorded. With OnClose
// cleared, Close hides the form.
TEST_F(EventDispatchTest, ClosingAskAndRefusalKeepTheFormOpen) {
  form.Show();
  form.OnClose = [](TObject*, TCloseAction&) { Abort(); };
  EXPECT_THROW(form.Close(), EAbort);
  form.Widget()->close();  // the system's close command
  EXPECT_TRUE(form.Widget()->isVisible());
  EXPECT_TRUE(errors.records.empty());

  form.OnClose = nullptr;
  form.Close();
  EXPECT_FALSE(form.Visible());
}

// Free runs OnDestroy, and an exception thrown there is reported rather than passed on to the
// caller of Free.
TEST_F(EventDispatchTest, AFormsDestroyEventRunsOnFreeAndReportsItsFailure) {
  auto* other = new TfrmTeste(nullptr);
  QStringList seen;
  other->OnDestroy = [&](TObject*) {
    seen.append("destroy");
    throw Exception(QStringLiteral("Unable to write to Vistacast.ini"));
  };
  Free(other);
  EXPECT_EQ(seen, QStringList{"destroy"});
  ASSERT_EQ(errors.records.size(), 1u);
  EXPECT_EQ(errors.records[0].message, "Unable to write to Vistacast.ini");
}

}  // namespace
