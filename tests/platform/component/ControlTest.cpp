/*
 * Tests that the component layer's controls carry their bounds, parent, fonts, colours, values and
 * events through to the Qt widgets they wrap. Each test builds its controls with Make on the one
 * fixture form. Logged turns an event into an entry in a shared list, so a test can check how many
 * times an event fired and from which control. Tests drive controls through their own setters and
 * also straight through the widget, which is how an operator's action arrives, because the two
 * paths are expected to report differently. A few tests show the form and run the event loop, so
 * visibility and timing matter there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/component/CheckListBox.h"
#include "platform/component/ComboBox.h"
#include "platform/component/GroupBox.h"
#include "platform/component/Label.h"
#include "platform/component/PNGButton.h"
#include "platform/component/Panel.h"
#include "platform/component/RadioButton.h"
#include "platform/component/RadioGroup.h"
#include "platform/component/ScrollBox.h"
#include "platform/component/ScrollText.h"
#include "platform/component/SpinEdit.h"
#include "platform/component/TestForm.h"
#include "platform/component/TextEdit.h"

using namespace vc::platform;
using vc::test::TfrmTeste;

namespace {

class ControlTest : public ::testing::Test {
 protected:
  // Creates a control owned by the fixture form and names it. The parent is the form unless a
  // container is given, so the widget lands inside that container's widget. The name set here is
  // what Logged reports as the sender.
  template <class Control>
  Control* Make(const char* name, TWinControl* parent = nullptr) {
    auto* control = new Control(&form);
    control->SetName(QString::fromLatin1(name));
    control->SetParent(parent != nullptr ? parent : &form);
    return control;
  }
  // Returns a handler that appends "what:sender name" to log. For example, Logged("Click") fired
  // by RadioButtonTV adds "Click:RadioButtonTV". The sender is cast to TComponent to read its
  // name, so it only suits events whose sender is a component. `what` must outlive the handler,
  // which string literals do.
  TNotifyEvent Logged(const char* what) {
    return [this, what](TObject* sender) {
      log.append(QStringLiteral("%1:%2").arg(QString::fromLatin1(what), static_cast<TComponent*>(sender)->Name()));
    };
  }

  // The form every control in a test belongs to. Tests that need widgets on screen show it
  // themselves.
  TfrmTeste form{nullptr};
  QStringList log;
};

// Bounds are left, top, width and height. A child's bounds are relative to its parent's widget, so
// the label at (5,6) sits inside the panel and not at the form's corner.
TEST_F(ControlTest, PlaceSizeAndParentReachTheWidget) {
  auto* panel = Make<TPanel>("PInfo");
  panel->SetBounds(34, 32, 652, 374);
  auto* label = Make<TLabel>("LStatus", panel);
  // Turning auto-size off first keeps the width at the given 70 instead of one fitted to the
  // caption.
  label->SetAutoSize(false);
  label->SetBounds(5, 6, 70, 13);
  EXPECT_EQ(panel->Widget()->geometry(), QRect(34, 32, 652, 374));
  EXPECT_EQ(label->Widget()->parentWidget(), panel->Widget());
  EXPECT_EQ(label->Widget()->geometry(), QRect(5, 6, 70, 13));
  EXPECT_EQ(label->Parent(), panel);
  EXPECT_EQ(panel->ControlCount(), 1);
  // SetLeft must move only the widget's x and leave its other bounds as they were.
  label->SetLeft(9);
  EXPECT_EQ(label->Widget()->x(), 9);
}

// isVisible is false for a widget whose window is hidden, so the form is shown before any
// visibility check and hidden again at the end.
TEST_F(ControlTest, VisibilityEnablingHintAndCursor) {
  form.SetBounds(0, 0, 722, 488);
  form.Show();
  auto* label = Make<TLabel>("lblConectado");
  label->SetVisible(false);
  EXPECT_FALSE(label->Widget()->isVisible());
  label->Show();
  EXPECT_TRUE(label->Widget()->isVisible());

  auto* group = Make<TcxGroupBox>("GroupBoxTuner");
  auto* edit = Make<TcxSpinEdit>("EditCanal", group);
  // Disabling the group disables the edit's widget through Qt, yet Enabled() still reports the
  // edit's own flag.
  group->SetEnabled(false);
  EXPECT_FALSE(edit->Widget()->isEnabled()) << "a disabled group disables what it holds";
  EXPECT_TRUE(edit->Enabled()) << "while the control's own flag stays";

  auto* button = Make<TPNGButton>("BSair");
  button->SetHint("Sair");
  EXPECT_EQ(button->Widget()->toolTip(), "Sair");
  // The hand cursor is this button's default, set without any setter, and it is mapped onto the
  // widget's Qt cursor shape.
  EXPECT_EQ(button->Cursor(), crHandPoint);
  EXPECT_EQ(button->Widget()->cursor().shape(), Qt::PointingHandCursor);
  form.Hide();
}

// A picture given as a file is read when its look is first drawn, once: what
// the file holds then is what the button shows from then on.
TEST_F(ControlTest, AButtonReadsAPictureFileWhenItIsFirstDrawn) {
  // The file is rewritten around each step: red when the picture is assigned, blue before the
  // first grab and green before the second. Seeing blue both times shows the file is read at the
  // first draw, not at assignment, and not read again afterwards.
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("normal.png"));
  const auto fileHolds = [&](Qt::GlobalColor colour) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(file);
  };
  // grab() renders the widget, which is what triggers the read. Pixel (5,5) lies inside the 20×10
  // button, so its colour is the picture's fill colour.
  const auto shownColour = [](TPNGButton* button) { return button->Widget()->grab().toImage().pixelColor(5, 5); };
  ASSERT_TRUE(fileHolds(Qt::red));
  auto* button = Make<TPNGButton>("BSair");
  button->SetBounds(0, 0, 20, 10);
  button->SetImageNormal(DeferredPicture::FromFile(file));
  ASSERT_TRUE(fileHolds(Qt::blue));
  EXPECT_EQ(shownColour(button), QColor(Qt::blue));
  ASSERT_TRUE(fileHolds(Qt::green));
  EXPECT_EQ(shownColour(button), QColor(Qt::blue));
}

// The font colour goes to the widget's foreground role and the control's colour to its background
// role. clLime maps to (0,255,0) and clBlack to (0,0,0).
TEST_F(ControlTest, FontAndColourReachTheWidget) {
  auto* label = Make<TLabel>("LStatus");
  label->Font()->SetName("Verdana");
  label->Font()->SetStyle(fsBold);
  label->Font()->SetColor(clLime);
  label->SetColor(clBlack);
  const QWidget* widget = label->Widget();
  EXPECT_EQ(widget->font().family(), "Verdana");
  EXPECT_TRUE(widget->font().bold());
  EXPECT_EQ(widget->palette().color(widget->foregroundRole()), QColor(0, 255, 0));
  EXPECT_EQ(widget->palette().color(widget->backgroundRole()), QColor(0, 0, 0));
  EXPECT_EQ(ColorToQColor(clYellow), QColor(255, 255, 0));
  EXPECT_EQ(ColorToQColor(clRed), QColor(255, 0, 0));
}

// Auto-size is on without being set, so a longer caption must widen the label. The control's Width
// must also agree with its widget's width.
TEST_F(ControlTest, AnAutoSizedLabelFollowsItsText) {
  auto* label = Make<TLabel>("LabelConfiguracaoArq");
  label->SetCaption("Configurações");
  const int shortWidth = label->Width();
  label->SetCaption("Configurações do sistema de transmissão");
  EXPECT_GT(label->Width(), shortWidth);
  EXPECT_EQ(label->Widget()->width(), label->Width());
}

// Radio buttons form groups by parent: tv and fm share the group box, while elsewhere sits on the
// form. The log shows OnClick fires only when a button goes from unchecked to checked. The
// repeated check of tv adds nothing, and neither does fm clearing tv nor the later uncheck of fm.
TEST_F(ControlTest, CheckingARadioButtonClearsItsSiblingsAndClicksOnce) {
  auto* mode = Make<TcxGroupBox>("GroupBoxMode");
  auto* tv = Make<TcxRadioButton>("RadioButtonTV", mode);
  auto* fm = Make<TcxRadioButton>("RadioButtonFM", mode);
  auto* elsewhere = Make<TcxRadioButton>("RadioButtonArquivo");
  for (TcxRadioButton* b : {tv, fm, elsewhere}) b->OnClick = Logged("Click");
  // Checking elsewhere first puts its click at the head of the log. It also lets the test show
  // that the later checks in the group box leave it alone.
  elsewhere->SetChecked(true);

  tv->SetChecked(true);
  tv->SetChecked(true);
  fm->SetChecked(true);
  EXPECT_EQ(log, (QStringList{"Click:RadioButtonArquivo", "Click:RadioButtonTV", "Click:RadioButtonFM"}));
  EXPECT_FALSE(tv->Checked());
  // The widget must be unchecked too, not only the control's flag.
  EXPECT_FALSE(static_cast<QRadioButton*>(tv->Widget())->isChecked());
  EXPECT_TRUE(elsewhere->Checked()) << "other parents keep their own choice";

  // Unlike an operator, code may uncheck the last checked option and leave the group with none;
  // this reports no click.
  fm->SetChecked(false);
  EXPECT_FALSE(fm->Checked()) << "code may clear every option";
  EXPECT_EQ(log.size(), 3);
}

// Both buttons sit on the form, so they share one group and clicking tv's widget unchecks am. The
// second widget click leaves tv checked and adds no log entry, so OnClick follows the change to
// checked, not every widget click.
TEST_F(ControlTest, AnOperatorClickChecksAndNeverClears) {
  auto* tv = Make<TcxRadioButton>("RadioButtonTV");
  auto* am = Make<TcxRadioButton>("RadioButtonAM");
  tv->OnClick = Logged("Click");
  auto* widget = static_cast<QRadioButton*>(tv->Widget());
  am->SetChecked(true);
  widget->click();
  widget->click();
  EXPECT_TRUE(tv->Checked());
  EXPECT_TRUE(widget->isChecked());
  EXPECT_FALSE(am->Checked());
  EXPECT_EQ(log, QStringList{"Click:RadioButtonTV"});
}

// ItemIndex starts at -1, with nothing chosen. Setting 1 twice reports once. Setting 5 when there
// are only 2 items clears the index to -1 and counts as a change, which gives the second entry.
TEST_F(ControlTest, ARadioGroupClicksWhenItsIndexChanges) {
  auto* group = Make<TcxRadioGroup>("RadioGroupInputType");
  group->Properties()->Items()->Add()->SetCaption("Cabo");
  group->Properties()->Items()->Add()->SetCaption("Antena");
  group->OnClick = Logged("Click");
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(1);
  group->SetItemIndex(1);
  group->SetItemIndex(5);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(log, (QStringList{"Click:RadioGroupInputType", "Click:RadioGroupInputType"}));

  // Each item is shown as a QRadioButton in item order. A click on one moves ItemIndex and reports
  // one more click.
  auto buttons = group->Widget()->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->text(), "Cabo");
  buttons[0]->click();
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_TRUE(buttons[0]->isChecked());
  EXPECT_FALSE(buttons[1]->isChecked());
  EXPECT_EQ(log.size(), 3);
}

// Trace of the four value changes: -40 stands while no limits are set, and 200 is clamped to 158.
// Setting 158 again is no change, and the widget's 12 is a change. That gives three Change
// entries, and setting the limits in between reports nothing.
TEST_F(ControlTest, ASpinEditReportsEveryNewValueWithinItsLimits) {
  auto* spin = Make<TcxSpinEdit>("EditCanal");
  spin->Properties()->OnChange = Logged("Change");
  spin->SetValue(-40);
  EXPECT_EQ(spin->Value(), -40) << "equal limits mean none";
  spin->Properties()->SetMinValue(1);
  spin->Properties()->SetMaxValue(158);
  spin->SetValue(200);
  EXPECT_EQ(spin->Value(), 158);
  spin->SetValue(158);
  static_cast<QSpinBox*>(spin->Widget())->setValue(12);
  EXPECT_EQ(spin->Value(), 12);
  EXPECT_EQ(log, (QStringList{"Change:EditCanal", "Change:EditCanal", "Change:EditCanal"}));
}

// New limits are no change of the value: it stays, shown as it is, and
// nothing is reported until the next step brings it within them.
TEST_F(ControlTest, NewLimitsLeaveTheValueUntilItNextChanges) {
  // value is set before any limits, step is passed to the widget's stepBy, and afterStep is the
  // value expected after that one step.
  struct Case {
    int value;
    double minValue, maxValue;
    int step;
    int afterStep;
  };
  // Traces: 0 under limits 2..69 stays 0 until stepped up, which lands on the lowest limit 2, not
  // 1. With 14.5..20.5 the usable range is 15..20, so 12 stepped up becomes 15.
  const Case cases[] = {
      {0, 2, 69, 1, 2},                          // below: the lowest channel
      {100, 2, 69, -1, 69},                      // above: the highest
      {7, 2, 69, 1, 8},                          // inside
      {-5, 0, 0, 1, -4},                         // equal limits are none
      {12, 14.5, 20.5, 1, 15},                   // fractional limits round inwards
      {7, 87'500'000, 108'000'000, 1, 87'500'000},  // a TV channel under a radio tuner's limits in hertz
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    auto* spin = Make<TcxSpinEdit>("EditCanal");
    auto* widget = static_cast<QSpinBox*>(spin->Widget());
    spin->SetValue(c.value);
    QStringList changes;
    // The handler is attached after the first SetValue, so only what the new limits or the step
    // cause is recorded. It records the value the control holds when the event runs.
    spin->Properties()->OnChange = [&](TObject*) { changes.append(QString::number(spin->Value())); };
    spin->Properties()->SetMinValue(c.minValue);
    spin->Properties()->SetMaxValue(c.maxValue);
    EXPECT_EQ(spin->Value(), c.value);
    EXPECT_EQ(widget->value(), c.value);
    EXPECT_TRUE(changes.isEmpty());

    // stepBy acts as an operator's step. One step from outside the limits lands on the nearest
    // limit and reports exactly once.
    widget->stepBy(c.step);
    EXPECT_EQ(spin->Value(), c.afterStep);
    EXPECT_EQ(widget->value(), c.afterStep);
    EXPECT_EQ(changes, QStringList{QString::number(c.afterStep)});
    // Freed after each case so every case starts on a new control with no limits.
    delete spin;
  }
}

// Marking a row's box makes that row current before OnClickCheck runs. So the handler reads 2 and
// then 1, even though row 0 was current beforehand.
TEST_F(ControlTest, TheRowWhoseMarkIsClickedIsCurrentWhenTheEventRuns) {
  auto* list = Make<TcxCheckListBox>("CheckListBoxAudioSource");
  for (const char* text : {"Line", "Mic", "CD"}) list->Items()->Add()->SetText(QString::fromLatin1(text));
  list->SetItemIndex(0);
  std::vector<int> currentAtEvent;
  list->OnClickCheck = [&](TObject*, int, TcxCheckBoxState, TcxCheckBoxState) {
    currentAtEvent.push_back(list->ItemIndex());
  };
  auto* widget = static_cast<QListWidget*>(list->Widget());
  widget->item(2)->setCheckState(Qt::Checked);  // what a click on row 2's box does
  widget->item(1)->setCheckState(Qt::Checked);
  EXPECT_EQ(currentAtEvent, (std::vector<int>{2, 1}));
  EXPECT_EQ(list->ItemIndex(), 1);
}

TEST_F(ControlTest, AFixedListComboShowsTheSelectedEntryAsItsText) {
  auto* combo = Make<TcxComboBox>("CBIdiomas");
  combo->Properties()->OnChange = Logged("Change");
  TStrings* items = combo->Properties()->Items();
  // Each entry carries an integer alongside its text, which Objects reads back by index.
  items->AddObject("Português (Brasil)", 1046);
  items->AddObject("English", 1033);
  EXPECT_EQ(combo->Text(), "");
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->Text(), "English");
  EXPECT_EQ(items->Objects(combo->ItemIndex()), 1033);
  EXPECT_EQ(static_cast<QComboBox*>(combo->Widget())->currentText(), "English");

  // Renaming the selected entry changes the text but keeps the selection on it.
  items->SetStrings(1, "Inglês");
  EXPECT_EQ(combo->Text(), "Inglês") << "a translated entry keeps its selection";
  // A text that matches no entry drops the selection to -1.
  combo->SetText("nothing like it");
  EXPECT_EQ(combo->ItemIndex(), -1);
  // Emitting activated, the signal the widget sends when an entry is picked from its list, selects
  // entry 0 and sets the text from it.
  emit static_cast<QComboBox*>(combo->Widget())->activated(0);
  EXPECT_EQ(combo->Text(), "Português (Brasil)");
  EXPECT_EQ(log, (QStringList{"Change:CBIdiomas", "Change:CBIdiomas", "Change:CBIdiomas"}));
}

// A mark set by code reaches the widget but raises no OnClickCheck. A mark set on the widget
// reports the row index with its old and new state, and updates the item's Checked.
TEST_F(ControlTest, ACheckListReportsOnlyTheOperatorsMarks) {
  auto* list = Make<TcxCheckListBox>("CheckListBoxVideoSource");
  std::vector<std::tuple<int, TcxCheckBoxState, TcxCheckBoxState>> clicks;
  list->OnClickCheck = [&](TObject*, int index, TcxCheckBoxState before, TcxCheckBoxState after) {
    clicks.emplace_back(index, before, after);
  };
  list->Items()->Add()->SetText("Video Composite");
  list->Items()->Add()->SetText("Video SVideo");
  list->Items()->At(0)->SetChecked(true);
  auto* widget = static_cast<QListWidget*>(list->Widget());
  EXPECT_EQ(widget->item(0)->checkState(), Qt::Checked);
  EXPECT_TRUE(clicks.empty());

  widget->item(1)->setCheckState(Qt::Checked);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], std::make_tuple(1, cbsUnchecked, cbsChecked));
  EXPECT_TRUE(list->Items()->At(1)->Checked());

  list->SetItemIndex(1);
  EXPECT_EQ(list->ItemIndex(), 1);
  // Clearing the items empties the widget and resets ItemIndex to -1, so no row from before stays
  // current.
  list->Items()->Clear();
  EXPECT_EQ(widget->count(), 0);
  EXPECT_EQ(list->ItemIndex(), -1);
}

// The echo mode only changes how the text is shown: both the widget and the control hold the plain
// text, and SetText reports one Change.
TEST_F(ControlTest, APasswordEditMasksItsText) {
  auto* edit = Make<TcxTextEdit>("EditSenha");
  edit->Properties()->SetEchoMode(eemPassword);
  edit->Properties()->OnChange = Logged("Change");
  edit->SetText("segredo");
  auto* widget = static_cast<QLineEdit*>(edit->Widget());
  EXPECT_EQ(widget->echoMode(), QLineEdit::Password);
  EXPECT_EQ(widget->text(), "segredo");
  EXPECT_EQ(edit->Text(), "segredo");
  EXPECT_EQ(log, QStringList{"Change:EditSenha"});
}

// A scroll box's children go on its inner client widget. The client's height follows the lowest
// visible child's bottom edge: 600 + 200 = 800, and 0 once the only child is hidden. The box's
// increment becomes the vertical bar's single step.
TEST_F(ControlTest, AScrollBoxScrollsOverItsControls) {
  auto* box = Make<TScrollBox>("ScrollBoxConfig");
  box->SetBounds(34, 32, 652, 374);
  box->VertScrollBar()->SetIncrement(5);
  auto* group = Make<TcxGroupBox>("GroupBoxFonteDados", box);
  group->SetBounds(10, 600, 600, 200);
  EXPECT_EQ(group->Widget()->parentWidget(), box->ClientWidget());
  EXPECT_EQ(box->ClientWidget()->height(), 800);
  group->Hide();
  EXPECT_EQ(box->ClientWidget()->height(), 0) << "hidden controls take no room";
  EXPECT_EQ(static_cast<QScrollArea*>(box->Widget())->verticalScrollBar()->singleStep(), 5);
}

// Runs the event loop for `ms` milliseconds.
void Pass(int ms) {
  QEventLoop loop;
  // The single-shot timer quits the local loop, so timers and posted events run until then.
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until the text has moved two steps on (or a generous bound).
bool MovesOn(const TLMDScrollText& text) {
  const int from = text.Step();
  QEventLoop loop;
  QTimer poll;
  // The step count is polled every millisecond until it is two past where it started. If that
  // never happens, the 10-second single shot ends the loop and the final check returns false.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (text.Step() >= from + 2) loop.quit();
  });
  poll.start(1);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // ends a hang, not a speed check
  loop.exec();
  return text.Step() >= from + 2;
}

// The text moves while scrolling is on and it is on screen; otherwise it keeps its place.
TEST_F(ControlTest, AScrollTextMovesOnlyWhileScrollingAndShown) {
  auto* panel = Make<TPanel>("PSobre");
  auto* text = Make<TLMDScrollText>("Scroll", panel);
  text->Lines()->SetText("Vistacast\nVersão 1.0");
  form.Show();
  // Scrolling is off by default, so nothing moves even though the form is shown.
  EXPECT_FALSE(text->Scroll());
  EXPECT_FALSE(text->Moving());

  text->SetScroll(true);
  EXPECT_TRUE(text->Moving());
  EXPECT_TRUE(MovesOn(*text));

  // Each entry stops the motion one way and then undoes it. Only turning scrolling off changes
  // Scroll itself; hiding the panel or the window keeps Scroll true yet must still stop the
  // motion.
  const struct {
    const char* what;
    std::function<void()> stop;
    std::function<void()> undo;
    bool scrollAfter;
  } stops[] = {
      {"scrolling off", [&] { text->SetScroll(false); }, [&] { text->SetScroll(true); }, false},
      {"its panel hidden", [&] { panel->Hide(); }, [&] { panel->Show(); }, true},
      {"its window hidden", [&] { form.Hide(); }, [&] { form.Show(); }, true},
  };
  for (const auto& stop : stops) {
    stop.stop();
    EXPECT_EQ(text->Scroll(), stop.scrollAfter) << stop.what;
    EXPECT_FALSE(text->Moving()) << stop.what;
    const int stoppedAt = text->Step();
    // A moving text would take several steps in three step periods, so an unchanged Step shows it
    // really stopped.
    Pass(3 * TLMDScrollText::kStepMilliseconds);
    EXPECT_EQ(text->Step(), stoppedAt) << stop.what;
    stop.undo();
    EXPECT_TRUE(text->Moving()) << stop.what;
    EXPECT_TRUE(MovesOn(*text)) << stop.what;
  }
}

// Freeing the parent before its child detaches the child. Its Parent becomes null, and its widget
// survives with no parent widget.
TEST_F(ControlTest, ControlsFreedInAnyOrderLeaveNoDanglingParent) {
  auto* panel = Make<TPanel>("PSobre");
  auto* label = Make<TLabel>("Scroll", panel);
  Free(panel);
  EXPECT_EQ(label->Parent(), nullptr);
  ASSERT_NE(label->Widget(), nullptr);
  EXPECT_EQ(label->Widget()->parentWidget(), nullptr);
  // These setters run on the detached label and must leave it usable.
  label->SetCaption("still safe");
  label->SetBounds(1, 2, 3, 4);
}

}  // namespace
