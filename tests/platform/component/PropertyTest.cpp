/*
 * Tests the run-time lookup of published properties. Each class's TMetaClass lists its properties,
 * and FindProperty searches them by name without regard to case, including those inherited from
 * parent classes. A TPropInfo then reads or writes the property on a given object. Object
 * properties yield nested objects such as a font, an editor's Properties or a list of items. Each
 * of these answers lookups through its own class, which is how a chain like Properties, then
 * Items, then one line is walked, with ObjectOf taking each step.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/component/CheckListBox.h"
#include "platform/component/ComboBox.h"
#include "platform/component/Exception.h"
#include "platform/component/Label.h"
#include "platform/component/MetaClass.h"
#include "platform/component/RadioGroup.h"
#include "platform/component/TextEdit.h"

using namespace vc::platform;

namespace {

// A class with a read-only published text, as some library classes have.
class TReadOnlyText : public TComponent {
  VC_CLASS(TReadOnlyText)

 public:
  using TComponent::TComponent;
  vc::UnicodeString Version() const { return QStringLiteral("1.0"); }
};

// Builds the class info once, as a function-local static, with TComponent's class as parent so
// inherited properties are found too. Version is given only a getter, which makes it read-only.
const TMetaClass& TReadOnlyText::StaticClass() {
  static const TMetaClass cls("TReadOnlyText", &TComponent::StaticClass(),
                              {StringProperty("Version", &TReadOnlyText::Version)});
  return cls;
}

// The object that a published object property holds.
TObject* ObjectOf(const TObject& object, const char* name) {
  // The test fails, naming the property, if the property is unknown or is not an object property.
  const TPropInfo* info = object.ClassType().FindProperty(QString::fromLatin1(name));
  EXPECT_NE(info, nullptr) << name;
  EXPECT_EQ(info->Kind(), TPropKind::Object) << name;
  return info->GetObjectProp(object);
}

class PropertyTest : public ::testing::Test {
 protected:
  TComponent owner{nullptr};
};

// Lookup ignores case, yet Name() gives the declared spelling. Writing through the info updates
// both the label and its QLabel.
TEST_F(PropertyTest, StringPropertiesAreFoundWithoutRegardToCaseAndWrittenThrough) {
  auto* label = new TLabel(&owner);
  const TPropInfo* caption = label->ClassType().FindProperty("cApTiOn");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->Name(), "Caption");
  EXPECT_EQ(caption->Kind(), TPropKind::String);
  EXPECT_TRUE(caption->IsWritable());
  caption->SetStrProp(*label, QStringLiteral("Conectado ✓"));
  EXPECT_EQ(label->Caption(), QStringLiteral("Conectado ✓"));
  EXPECT_EQ(static_cast<QLabel*>(label->Widget())->text(), QStringLiteral("Conectado ✓"));
  EXPECT_EQ(caption->GetStrProp(*label), QStringLiteral("Conectado ✓"));
}

// Name and Hint come from base classes. Caption is unknown on an edit, and an empty name matches
// nothing.
TEST_F(PropertyTest, InheritedPropertiesAreFoundAndUnknownNamesAreNot) {
  auto* edit = new TcxTextEdit(&owner);
  edit->SetName("EditNome");
  EXPECT_NE(edit->ClassType().FindProperty("name"), nullptr);
  EXPECT_NE(edit->ClassType().FindProperty("HINT"), nullptr);
  EXPECT_NE(edit->ClassType().FindProperty("Text"), nullptr);
  EXPECT_EQ(edit->ClassType().FindProperty("Caption"), nullptr);
  EXPECT_EQ(edit->ClassType().FindProperty(""), nullptr);
}

// A property without a setter can still be read, but writing it throws EPropReadOnly.
TEST_F(PropertyTest, AReadOnlyPropertyIsKnownAndRefusesWrites) {
  TReadOnlyText component(nullptr);
  const TPropInfo* version = component.ClassType().FindProperty("version");
  ASSERT_NE(version, nullptr);
  EXPECT_FALSE(version->IsWritable());
  EXPECT_EQ(version->GetStrProp(component), "1.0");
  EXPECT_THROW(version->SetStrProp(component, "2.0"), EPropReadOnly);
}

// The font reached by name is the label's own font object, so setting its Name changes the
// widget's font. A dotted name is not split into a path and finds nothing.
TEST_F(PropertyTest, FontNameIsAStringOfANestedObject) {
  auto* label = new TLabel(&owner);
  auto* font = ObjectOf(*label, "font");
  ASSERT_EQ(font, label->Font());
  const TPropInfo* name = font->ClassType().FindProperty("Name");
  name->SetStrProp(*font, "Verdana");
  EXPECT_EQ(label->Font()->Name(), "Verdana");
  EXPECT_EQ(label->Widget()->font().family(), "Verdana");
  EXPECT_EQ(font->ClassType().FindProperty("Name.X"), nullptr);
}

TEST_F(PropertyTest, AStringListLineIsReachedThroughTheEditorsProperties) {
  auto* combo = new TcxComboBox(&owner);
  combo->Properties()->Items()->Add("Português");
  combo->Properties()->Items()->Add("English");
  combo->Properties()->Items()->Add("Español");
  // Strings is no published property, so a line is reached through TStrings itself. With 3 lines,
  // index 3 is out of range, and the error's message quotes the bad index, as in "(-1)".
  auto* items = dynamic_cast<TStrings*>(ObjectOf(*ObjectOf(*combo, "Properties"), "Items"));
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->ClassType().FindProperty("Strings"), nullptr) << "lines are no published property";
  items->SetStrings(1, "Inglês");
  EXPECT_EQ(combo->Properties()->Items()->Strings(1), "Inglês");
  EXPECT_THROW(items->SetStrings(3, "x"), EStringListError);
  try {
    items->Strings(-1);
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (-1)");
  }
}

TEST_F(PropertyTest, CollectionItemsHaveTheirOwnProperties) {
  auto* group = new TcxRadioGroup(&owner);
  group->Properties()->Items()->Add()->SetCaption("Cabo");
  group->Properties()->Items()->Add()->SetCaption("Antena");
  auto* items = dynamic_cast<TCollection*>(ObjectOf(*ObjectOf(*group, "Properties"), "Items"));
  ASSERT_NE(items, nullptr);
  // Items(i) returns each item, checked against its bounds, and the item has its own class info,
  // so its caption can be written by name.
  TPersistent* second = items->Items(1);
  second->ClassType().FindProperty("caption")->SetStrProp(*second, "Antenna");
  EXPECT_EQ(group->Properties()->Items()->At(1)->Caption(), "Antenna");
  EXPECT_THROW(items->Items(2), EListError);
  EXPECT_THROW(items->Items(-1), EListError);

  auto* checks = new TcxCheckListBox(&owner);
  checks->Items()->Add()->SetText("Composite");
  auto* checkItems = dynamic_cast<TCollection*>(ObjectOf(*checks, "Items"));
  ASSERT_NE(checkItems, nullptr);
  EXPECT_EQ(checkItems->Items(0)->ClassType().FindProperty("Text")->GetStrProp(*checkItems->Items(0)), "Composite");
}

TEST_F(PropertyTest, NonCollectionObjectsAreNotCollections) {
  auto* label = new TLabel(&owner);
  // The font is no collection, so code can tell collections apart from other object properties by
  // this cast.
  EXPECT_EQ(dynamic_cast<TCollection*>(ObjectOf(*label, "Font")), nullptr);
}

}  // namespace
