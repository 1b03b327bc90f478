/*
 * Tests the component framework's string-list lookup, CreateForm's handling of the form reference
 * and of a failing constructor, the order in which owners free their components, and
 * case-insensitive unique names. It also tests the class chains reported for forms and each kind
 * of control. ClassChain walks the metaclass parents, and TLoggedComponent writes its name to a
 * log when it is destroyed.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "platform/component/Application.h"
#include "platform/component/CheckListBox.h"
#include "platform/component/ComboBox.h"
#include "platform/component/GroupBox.h"
#include "platform/component/Image.h"
#include "platform/component/ImageList.h"
#include "platform/component/Label.h"
#include "platform/component/Menu.h"
#include "platform/component/OpenDialog.h"
#include "platform/component/PNGButton.h"
#include "platform/component/Panel.h"
#include "platform/component/RadioButton.h"
#include "platform/component/RadioGroup.h"
#include "platform/component/ScrollBox.h"
#include "platform/component/SpinEdit.h"
#include "platform/component/Strings.h"
#include "platform/component/TestForm.h"
#include "platform/component/TextEdit.h"
#include "platform/component/Timer.h"

using namespace vc::platform;
using vc::test::TfrmTeste;

namespace {

QStringList ClassChain(const TObject& object) {
  QStringList names;
  // Nearest class first, ending at the class whose ClassParent is null.
  for (const TMetaClass* c = &object.ClassType(); c != nullptr; c = c->ClassParent()) names.append(c->ClassName());
  return names;
}

// Frees itself into a shared log, to watch the owner's order.
class TLoggedComponent : public TComponent {
 public:
  // The log is not owned and must outlive the component.
  TLoggedComponent(TComponent* owner, QString name, QStringList* log) : TComponent(owner), log_(log) { SetName(name); }
  // Appended in the derived destructor body, before the base destructor frees this component's own
  // children.
  ~TLoggedComponent() override { log_->append(Name()); }

 private:
  QStringList* log_;
};

TEST(Strings, IndexOfFindsTheFirstLineByTextIgnoringCaseOrByValue) {
  TStringList lines;
  lines.AddObject("Português", 1046);
  lines.AddObject("English", 1033);
  lines.AddObject("ENGLISH", 2057);
  // The search ignores case and takes the first match, so "english" finds "English" at 1, not
  // "ENGLISH" at 2; no match gives -1.
  EXPECT_EQ(lines.IndexOf("english"), 1);
  EXPECT_EQ(lines.IndexOf("Deutsch"), -1);
  EXPECT_EQ(lines.IndexOfObject(2057), 2);
  EXPECT_EQ(lines.IndexOfObject(1049), -1);
  lines.AddObject("Outra", 1046);
  // A repeated value still finds its first line.
  EXPECT_EQ(lines.IndexOfObject(1046), 0);
}

// A form that notes, while its constructor runs, what the program's reference to it holds.
class TfrmReferenced : public TfrmTeste {
 public:
  // Static, so it persists between tests; CreateForm writes to it through its address.
  static inline TfrmReferenced* instance = nullptr;
  static inline bool fail = false;

  // Records what instance holds while the constructor runs, to prove CreateForm sets the reference
  // before construction.
  explicit TfrmReferenced(TComponent* owner) : TfrmTeste(owner), seenWhileCreated(instance) {
    if (fail) throw Exception(QStringLiteral("creation failed"));
  }

  TfrmReferenced* seenWhileCreated;
};

TEST(Application, CreateFormNamesTheFormWhileItsConstructorRuns) {
  TApplication application;
  TfrmReferenced::fail = false;
  application.CreateForm(&TfrmReferenced::instance);
  ASSERT_NE(TfrmReferenced::instance, nullptr);
  EXPECT_EQ(TfrmReferenced::instance->seenWhileCreated, TfrmReferenced::instance);
  EXPECT_EQ(application.MainForm(), TfrmReferenced::instance);
  // The first form created becomes the main form and the application's only component.
  EXPECT_EQ(application.ComponentCount(), 1);
}

TEST(Application, CreateFormWhoseConstructorFailsLeavesNoReferenceAndNoForm) {
  TApplication application;
  TfrmReferenced::fail = true;
  // Cleared because the previous test left it pointing at a form.
  TfrmReferenced::instance = nullptr;
  EXPECT_THROW(application.CreateForm(&TfrmReferenced::instance), Exception);
  // Reset before the checks so later tests construct normally even if one fails.
  TfrmReferenced::fail = false;
  // Any reference set during construction must be cleared again when the constructor throws.
  EXPECT_EQ(TfrmReferenced::instance, nullptr);
  EXPECT_EQ(application.MainForm(), nullptr);
  EXPECT_EQ(application.ComponentCount(), 0);
}

TEST(Component, OwnerFreesItsComponentsLastCreatedFirst) {
  QStringList freed;
  auto owner = std::make_unique<TComponent>(nullptr);
  new TLoggedComponent(owner.get(), "first", &freed);
  auto* second = new TLoggedComponent(owner.get(), "second", &freed);
  new TLoggedComponent(second, "grandchild", &freed);
  new TLoggedComponent(owner.get(), "third", &freed);
  owner.reset();
  // Children are freed last created first. "second" is logged before "grandchild" because its
  // destructor body runs before the base destructor frees what it owns.
  EXPECT_EQ(freed, (QStringList{"third", "second", "grandchild", "first"}));
}

TEST(Component, AComponentFreedEarlyLeavesItsOwner) {
  TComponent owner(nullptr);
  auto* child = new TComponent(&owner);
  child->SetName("Edit1");
  // Freeing a child removes it from its owner, so the owner neither finds it by name nor frees it
  // a second time.
  Free(child);
  EXPECT_EQ(owner.ComponentCount(), 0);
  EXPECT_EQ(owner.FindComponent("Edit1"), nullptr);
}

TEST(Component, FindComponentIgnoresCaseAndLooksAtOwnedComponentsOnly) {
  TComponent owner(nullptr);
  auto* label = new TComponent(&owner);
  label->SetName("lblConectando");
  auto* nested = new TComponent(label);
  nested->SetName("Inner");
  EXPECT_EQ(owner.FindComponent("LBLCONECTANDO"), label);
  EXPECT_EQ(owner.FindComponent("lblconectando"), label);
  // Only directly owned components are searched; "Inner" is owned by the label.
  EXPECT_EQ(owner.FindComponent("Inner"), nullptr);
  // An empty name finds nothing.
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Component, TwoComponentsOfOneOwnerCannotShareAName) {
  TComponent owner(nullptr);
  (new TComponent(&owner))->SetName("BAtivar");
  auto* other = new TComponent(&owner);
  try {
    other->SetName("bativar");
    FAIL() << "no error";
  } catch (const EComponentError& e) {
    // The message uses the requested spelling, not the existing one.
    EXPECT_EQ(e.Message(), "A component named bativar already exists");
  }
  auto* renamed = owner.FindComponent("BAtivar");
  // Only other components' names clash, so a component can change the case of its own name.
  renamed->SetName("BATIVAR");  // its own name in other letters is fine
  EXPECT_EQ(renamed->Name(), "BATIVAR");
}

TEST(ClassChain, AFormClassAddsItsOwnNameAboveTheFormClasses) {
  TfrmTeste form(nullptr);
  EXPECT_EQ(form.ClassName(), "TfrmTeste");
  EXPECT_EQ(ClassChain(form), (QStringList{"TfrmTeste", "TForm", "TCustomForm", "TScrollingWinControl", "TWinControl",
                                           "TControl", "TComponent", "TPersistent", "TObject"}));
  // InheritsFrom accepts any ancestor; a plain TComponent is not a TControl.
  EXPECT_TRUE(form.InheritsFrom(TComponent::StaticClass()));
  EXPECT_FALSE(TComponent(nullptr).InheritsFrom(TControl::StaticClass()));
}

TEST(ClassChain, EveryKindOfComponentHasItsOwnClassName) {
  TComponent owner(nullptr);
  const std::pair<const char*, std::function<TComponent*()>> kinds[] = {
      {"TLabel", [&] { return new TLabel(&owner); }},
      {"TPNGButton", [&] { return new TPNGButton(&owner); }},
      {"TPanel", [&] { return new TPanel(&owner); }},
      {"TScrollBox", [&] { return new TScrollBox(&owner); }},
      {"TcxGroupBox", [&] { return new TcxGroupBox(&owner); }},
      {"TcxTextEdit", [&] { return new TcxTextEdit(&owner); }},
      {"TcxComboBox", [&] { return new TcxComboBox(&owner); }},
      {"TcxCheckListBox", [&] { return new TcxCheckListBox(&owner); }},
      {"TcxRadioButton", [&] { return new TcxRadioButton(&owner); }},
      {"TcxRadioGroup", [&] { return new TcxRadioGroup(&owner); }},
      {"TcxSpinEdit", [&] { return new TcxSpinEdit(&owner); }},
      {"TImage", [&] { return new TImage(&owner); }},
      {"TcxImage", [&] { return new TcxImage(&owner); }},
      {"TPopupMenu", [&] { return new TPopupMenu(&owner); }},
      {"TMenuItem", [&] { return new TMenuItem(&owner); }},
      {"TImageList", [&] { return new TImageList(&owner); }},
      {"TOpenDialog", [&] { return new TOpenDialog(&owner); }},
      {"TTimer", [&] { return new TTimer(&owner); }},
      {"TApplicationEvents", [&] { return new TApplicationEvents(&owner); }},
  };
  for (const auto& [name, make] : kinds) {
    // Each kind is owned by owner, which frees them all when the test ends.
    TComponent* component = make();
    EXPECT_EQ(component->ClassName(), name);
    // Keeps the last three names: whatever classes lie between, every kind must descend from
    // TComponent.
    EXPECT_EQ(ClassChain(*component).mid(ClassChain(*component).size() - 3),
              (QStringList{"TComponent", "TPersistent", "TObject"}))
        << name;
  }
  // The global Application reports its own class name.
  EXPECT_EQ(Application->ClassName(), "TApplication");
}

}  // namespace
