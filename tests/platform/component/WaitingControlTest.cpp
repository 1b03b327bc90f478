// Controls placed in a panel that has not been shown keep their state without
// a widget; the panel's first showing makes the widgets and shows that state.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

#include "platform/component/CheckListBox.h"
#include "platform/component/ComboBox.h"
#include "platform/component/GroupBox.h"
#include "platform/component/Label.h"
#include "platform/component/PNGButton.h"
#include "platform/component/Panel.h"
#include "platform/component/RadioButton.h"
#include "platform/component/RadioGroup.h"
#include "platform/component/SpinEdit.h"
#include "platform/component/TestForm.h"
#include "platform/component/TextEdit.h"

using namespace vc::platform;
using vc::test::TfrmTeste;

namespace {

using WidgetCheck = std::function<void()>;

// One row of the table: a name for the failure traces and a function that sets up and checks one
// kind of control.
struct KeptState {
  // Passed to SCOPED_TRACE in both loops of the first test, so a failure names its row.
  const char* control;
  // Places controls in the hidden box, gives them state and checks what they
  // answer without a widget; returns the check of their widgets once shown.
  std::function<WidgetCheck(TWinControl* box)> give;
};

// Builds the control with the parent's owner, the form here, as its owner and only then gives it
// the parent; the tests never delete what they place.
template <class Control>
Control* Place(TWinControl* parent) {
  auto* control = new Control(parent->Owner());
  control->SetParent(parent);
  return control;
}

template <class Widget>
Widget* WidgetOf(TControl* control) {
  return qobject_cast<Widget*>(control->Widget());
}

// Each give runs while its box is hidden and checks what the control reports from kept state
// alone; the check it returns runs only after the panel is shown.
const KeptState kKeptStates[] = {
    {"text edit, cut to its longest",
     [](TWinControl* box) -> WidgetCheck {
       auto* edit = Place<TcxTextEdit>(box);
       edit->Properties()->SetEchoMode(eemPassword);
       edit->Properties()->SetMaxLength(5);
       // Eight characters against a maximum of five: the control keeps "abcde" with no widget, and
       // the widget later gets that text, echo mode and maximum.
       edit->SetText(QStringLiteral("abcdefgh"));
       EXPECT_EQ(edit->Text(), QStringLiteral("abcde"));
       return [edit] {
         EXPECT_EQ(WidgetOf<QLineEdit>(edit)->text(), QStringLiteral("abcde"));
         EXPECT_EQ(WidgetOf<QLineEdit>(edit)->echoMode(), QLineEdit::Password);
         EXPECT_EQ(WidgetOf<QLineEdit>(edit)->maxLength(), 5);
       };
     }},
    {"combo box",
     [](TWinControl* box) -> WidgetCheck {
       auto* combo = Place<TcxComboBox>(box);
       // Three lines make the items a, b and c; selecting index 1 and then deleting item 2 leaves
       // "b" selected and two items for the widget.
       combo->Properties()->Items()->SetText(QStringLiteral("a\nb\nc"));
       combo->SetItemIndex(1);
       combo->Properties()->Items()->Delete(2);
       EXPECT_EQ(combo->Text(), QStringLiteral("b"));
       return [combo] {
         EXPECT_EQ(WidgetOf<QComboBox>(combo)->count(), 2);
         EXPECT_EQ(WidgetOf<QComboBox>(combo)->currentText(), QStringLiteral("b"));
       };
     }},
    {"radio buttons",
     [](TWinControl* box) -> WidgetCheck {
       auto* first = Place<TcxRadioButton>(box);
       auto* second = Place<TcxRadioButton>(box);
       first->SetChecked(true);
       // Checking the second button in the same box unchecks the first, already without widgets.
       second->SetChecked(true);
       EXPECT_FALSE(first->Checked());
       return [first, second] {
         EXPECT_FALSE(WidgetOf<QRadioButton>(first)->isChecked());
         EXPECT_TRUE(WidgetOf<QRadioButton>(second)->isChecked());
       };
     }},
    {"check list",
     [](TWinControl* box) -> WidgetCheck {
       auto* list = Place<TcxCheckListBox>(box);
       list->Items()->Add()->SetText(QStringLiteral("Video Composite"));
       list->Items()->Add()->SetText(QStringLiteral("Video SVideo"));
       list->Items()->At(1)->SetChecked(true);
       list->SetItemIndex(1);
       EXPECT_EQ(list->ItemIndex(), 1);
       // With two items, index 5 is out of range and gives -1; index 1 is then set again so the
       // widget can be checked on row 1.
       list->SetItemIndex(5);
       EXPECT_EQ(list->ItemIndex(), -1);
       list->SetItemIndex(1);
       return [list] {
         QListWidget* widget = WidgetOf<QListWidget>(list);
         ASSERT_EQ(widget->count(), 2);
         EXPECT_EQ(widget->item(1)->text(), QStringLiteral("Video SVideo"));
         EXPECT_EQ(widget->item(0)->checkState(), Qt::Unchecked);
         EXPECT_EQ(widget->item(1)->checkState(), Qt::Checked);
         EXPECT_EQ(widget->currentRow(), 1);
       };
     }},
    {"spin edit, kept within its limits",
     [](TWinControl* box) -> WidgetCheck {
       auto* spin = Place<TcxSpinEdit>(box);
       spin->Properties()->SetMinValue(1);
       spin->Properties()->SetMaxValue(10);
       // 20 lies above the maximum of 10, so the kept value becomes 10, and the widget gets 10
       // with the same limits.
       spin->SetValue(20);
       EXPECT_EQ(spin->Value(), 10);
       return [spin] {
         EXPECT_EQ(WidgetOf<QSpinBox>(spin)->value(), 10);
         EXPECT_EQ(WidgetOf<QSpinBox>(spin)->minimum(), 1);
         EXPECT_EQ(WidgetOf<QSpinBox>(spin)->maximum(), 10);
       };
     }},
    {"radio group",
     [](TWinControl* box) -> WidgetCheck {
       auto* group = Place<TcxRadioGroup>(box);
       group->SetCaption(QStringLiteral("Tipo de entrada"));
       group->Properties()->Items()->Add()->SetCaption(QStringLiteral("Cabo"));
       group->Properties()->Items()->Add()->SetCaption(QStringLiteral("Antena"));
       group->SetItemIndex(1);
       return [group] {
         EXPECT_EQ(WidgetOf<QGroupBox>(group)->title(), QStringLiteral("Tipo de entrada"));
         // Expects findChildren to list the buttons in item order, so buttons[1] must carry the
         // second caption.
         const auto buttons = group->Widget()->findChildren<QRadioButton*>();
         ASSERT_EQ(buttons.size(), 2);
         EXPECT_EQ(buttons[1]->text(), QStringLiteral("Antena"));
         EXPECT_FALSE(buttons[0]->isChecked());
         EXPECT_TRUE(buttons[1]->isChecked());
       };
     }},
    {"label, sized to its text",
     [](TWinControl* box) -> WidgetCheck {
       auto* label = Place<TLabel>(box);
       label->SetCaption(QStringLiteral("Vídeo Fq. = 0"));
       label->MoveTo(436, 54);
       label->SetEnabled(false);
       label->SetHint(QStringLiteral("Frequência"));
       return [label] {
         QLabel* widget = WidgetOf<QLabel>(label);
         EXPECT_EQ(widget->text(), QStringLiteral("Vídeo Fq. = 0"));
         // The label sizes itself to its text: its widget stands at the given point with its
         // sizeHint's size, and Width() reports that width.
         EXPECT_EQ(widget->geometry(), QRect(QPoint(436, 54), widget->sizeHint()));
         EXPECT_EQ(label->Width(), widget->sizeHint().width());
         EXPECT_FALSE(widget->isEnabled());
         EXPECT_EQ(widget->toolTip(), QStringLiteral("Frequência"));
       };
     }},
    {"group box with a panel",
     [](TWinControl* box) -> WidgetCheck {
       auto* group = Place<TcxGroupBox>(box);
       group->SetCaption(QStringLiteral("Dispositivo"));
       auto* inner = Place<TPanel>(group);
       inner->SetBevelOuter(bvNone);
       inner->SetBounds(10, 214, 592, 36);
       return [group, inner] {
         EXPECT_EQ(WidgetOf<QGroupBox>(group)->title(), QStringLiteral("Dispositivo"));
         EXPECT_EQ(inner->Widget()->parentWidget(), group->Widget());
         EXPECT_EQ(inner->Widget()->geometry(), QRect(10, 214, 592, 36));
         EXPECT_EQ(static_cast<QFrame*>(inner->Widget())->frameShape(), QFrame::NoFrame);
       };
     }},
};

// Gives each test a form and a hidden panel in it; controls placed in that panel wait for its
// first showing.
class WaitingControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel->SetParent(&form);
    panel->Hide();
  }

  // Declared before panel, so the form exists when panel's initializer takes its address.
  TfrmTeste form{nullptr};
  TPanel* panel = new TPanel(&form);
};

// Looks at direct children only, so nested controls are not counted; a box with no controls counts
// as all made, and NoneMade below likewise.
bool AllMade(TWinControl* box) {
  for (int i = 0; i < box->ControlCount(); ++i)
    if (!box->Controls(i)->HandleAllocated()) return false;
  return true;
}

bool NoneMade(TWinControl* box) {
  for (int i = 0; i < box->ControlCount(); ++i)
    if (box->Controls(i)->HandleAllocated()) return false;
  return true;
}

// Collects each row's widget check while the panel is hidden and runs them all after its first
// Show.
TEST_F(WaitingControlTest, KeepsItsStateUntilThePanelIsFirstShown) {
  std::vector<std::pair<TWinControl*, WidgetCheck>> boxes;
  for (const KeptState& kept : kKeptStates) {
    SCOPED_TRACE(kept.control);
    // Each row gets its own box, so NoneMade and AllMade see only that row's controls.
    auto* box = Place<TPanel>(panel);
    boxes.emplace_back(box, kept.give(box));
    EXPECT_TRUE(NoneMade(box));
  }
  EXPECT_TRUE(NoneMade(panel));

  panel->Show();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(kKeptStates[i].control);
    EXPECT_TRUE(AllMade(boxes[i].first));
    boxes[i].second();
  }
}

// A box hidden inside the shown panel keeps its controls waiting; asking one
// for its widget makes it, placed in its parents' widgets.
TEST_F(WaitingControlTest, AHiddenBoxWaitsAndAWidgetAskedForIsMadeInPlace) {
  // The panel is shown first, so the group placed in it gets its handle at once, while its being
  // hidden keeps the edit waiting.
  panel->Show();
  auto* group = Place<TcxGroupBox>(panel);
  group->Hide();
  auto* edit = Place<TcxTextEdit>(group);
  EXPECT_TRUE(group->HandleAllocated());
  EXPECT_FALSE(edit->HandleAllocated());

  // Asking for the edit's widget makes it there and then, under the group's widget.
  EXPECT_EQ(edit->Widget()->parentWidget(), group->Widget());
  group->Show();
  // Once the group is shown, the widget made on request is visible within the panel, so it was
  // placed and not left apart.
  EXPECT_TRUE(edit->Widget()->isVisibleTo(panel->Widget()));
}

// Signals are connected when the widget is made: the operator's edits still
// reach the change event.
TEST_F(WaitingControlTest, TheOperatorsChangesReachTheEventsOnceMade) {
  auto* combo = Place<TcxComboBox>(panel);
  combo->Properties()->Items()->SetText(QStringLiteral("a\nb"));
  int changes = 0;
  // Set before any widget exists; counts how often the change event fires.
  combo->Properties()->OnChange = [&](TObject*) { ++changes; };
  panel->Show();
  // Emitting activated stands in for the operator picking item 1; the event fires once and the
  // control's item index follows.
  emit WidgetOf<QComboBox>(combo)->activated(1);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(combo->ItemIndex(), 1);
}

}  // namespace
