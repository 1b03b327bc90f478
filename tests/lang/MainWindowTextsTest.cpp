// The main window's records of the shipped language file against the real
// component classes, both ways. The console's own main window does not exist
// yet: a stand-in form of the same class name holds, for every name the file
// addresses, a component of the class that name stands for.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <utility>

#include "LanguageSource.h"
#include "lang/LcUnit.h"
#include "lang/PropertyPath.h"
#include "platform/component/Form.h"
#include "platform/component/GroupBox.h"
#include "platform/component/Label.h"
#include "platform/component/Menu.h"
#include "platform/component/MetaClass.h"
#include "platform/component/OpenDialog.h"
#include "platform/component/PNGButton.h"
#include "platform/component/RadioButton.h"
#include "platform/component/RadioGroup.h"
#include "platform/grid/GridColumn.h"
#include "platform/grid/GridTableView.h"

using namespace vc;
using namespace vc::platform;

namespace {

// Its meta class reports the name TfrmPrincipal, so LcTranslateForm looks up the TFRMPRINCIPAL
// resource for it. It starts with no components, and AddComponentFor gives it one for each name
// that the records address.
class TfrmPrincipalStandIn : public TForm {
  VC_CLASS(TfrmPrincipalStandIn)

 public:
  TfrmPrincipalStandIn() : TForm(nullptr) { SetName(QStringLiteral("frmPrincipal")); }

  // A component of the class the name's prefix stands for.
  void AddComponentFor(const QString& name) {
    // Several records can address one component, such as two properties of one label, so a name
    // that is already present is skipped and each name gets exactly one component.
    if (FindComponent(name) != nullptr) return;
    // ASSERT_NE returns only from this method and fails the test. A null result means that a
    // record names a component whose prefix has no class in the table.
    TComponent* component = create(name);
    ASSERT_NE(component, nullptr) << "no component class for " << name.toStdString();
    // The component is created with this form as its owner, which is what FindComponent searches;
    // the name is set afterwards.
    component->SetName(name);
  }

 private:
  TComponent* create(const QString& name) {
    // Prefixes are tried in order and the first match wins; QString::startsWith compares
    // case-sensitively here. For example, "lblTitulo" becomes a TLabel. A name starting with
    // "grdCad" becomes a column of a new table view, because the column itself is what gets the
    // name.
    const std::pair<const char*, std::function<TComponent*()>> prefixes[] = {
        {"lbl", [this] { return new TLabel(this); }},
        {"Label", [this] { return new TLabel(this); }},
        {"LStatus", [this] { return new TLabel(this); }},
        {"TVSignalLabel", [this] { return new TLabel(this); }},
        {"GroupBox", [this] { return new TcxGroupBox(this); }},
        {"RadioButton", [this] { return new TcxRadioButton(this); }},
        {"RadioGroup", [this] { return radioGroup(); }},
        {"Menu", [this] { return new TMenuItem(this); }},
        {"Fechar1", [this] { return new TMenuItem(this); }},
        {"dlg", [this] { return new TOpenDialog(this); }},
        {"grdCad", [this] { return (new TcxGridDBTableView(this))->CreateColumn(); }},
        {"B", [this] { return new TPNGButton(this); }},
    };
    for (const auto& [prefix, make] : prefixes) {
      if (name.startsWith(QLatin1String(prefix))) return make();
    }
    // No prefix matched, so AddComponentFor's assertion fails.
    return nullptr;
  }

  // Two items are added, so that records that address the group's items by index 0 or 1 reach an
  // existing item.
  TComponent* radioGroup() {
    auto* group = new TcxRadioGroup(this);
    group->Properties()->Items()->Add();
    group->Properties()->Items()->Add();
    return group;
  }
};

// The parent meta class is TForm's, so ancestor records can apply to this form as well.
const TMetaClass& TfrmPrincipalStandIn::StaticClass() {
  static const TMetaClass cls("TfrmPrincipal", &TForm::StaticClass());
  return cls;
}

// EXPECT_TRUE lets a missing file go on as empty text; the test then stops at its ASSERT_NE on the
// class lookup.
lcfgen::LanguageSource ShippedSource() {
  QFile file(QStringLiteral(VC_LANGUAGE_SOURCE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return lcfgen::ParseLanguageSource(QString::fromUtf8(file.readAll()));
}

// The text that a record's path leads to, read back from the form.
UnicodeString TextAt(TComponent& form, const QByteArray& key) {
  // A key reads "component-path", for example "lblTitulo-Caption". Its part before the first dash
  // is looked up as a component, and the rest is split at each '.' into the path's parts.
  const qsizetype dash = key.indexOf('-');
  TObject* object = form.FindComponent(QString::fromLatin1(key.left(dash)));
  std::vector<AnsiString> parts;
  for (const QByteArray& part : key.mid(dash + 1).split('.')) parts.push_back(part.toStdString());
  int index = 0;
  lang::TPartKind kind = lang::TPartKind::Name;
  // index and kind are filled in by the resolution and are not used here.
  const TPropInfo* property = lang::LcResolvePropPath(object, parts, 0, index, kind);
  if (property == nullptr || property->Kind() != TPropKind::String) return QStringLiteral("<no text property>");
  return property->GetStrProp(*object);
}

// Makes a component for every record's name, then, for each language, loads it from the shipped
// file, translates the form and compares every record's resulting text with that language's value
// in the parsed source.
TEST(MainWindowTexts, EveryRecordReachesAWritableTextInBothLanguages) {
  const lcfgen::LanguageSource source = ShippedSource();
  const auto window = std::find_if(source.classes.begin(), source.classes.end(),
                                   [](const lcfgen::ClassEntry& c) { return c.name == "TFRMPRINCIPAL"; });
  ASSERT_NE(window, source.classes.end());
  TfrmPrincipalStandIn form;
  for (const lcfgen::PropertyRecord& record : window->records) {
    form.AddComponentFor(QString::fromLatin1(record.key.left(record.key.indexOf('-'))));
  }
  // English, Portuguese and back, so each way starts from the other language.
  for (std::size_t language : {std::size_t{1}, std::size_t{0}, std::size_t{1}}) {
    // source.languages is indexed directly, so the source must list at least two languages.
    const platform::LCID locale = source.languages[language].locale;
    ASSERT_EQ(lang::LcLoadLanguage(QStringLiteral(VC_SHIPPED_LANGUAGE_FILE), locale, nullptr, nullptr), 1);
    ASSERT_TRUE(lang::LcTranslateForm(&form));
    for (const lcfgen::PropertyRecord& record : window->records) {
      // ASSERT stops at the first record without a value in this language, before the empty
      // optional would be dereferenced.
      ASSERT_TRUE(record.values[language].has_value()) << record.key.toStdString();
      EXPECT_EQ(TextAt(form, record.key).toStdString(), record.values[language]->toStdString())
          << record.key.toStdString() << " " << locale;
    }
  }
  lang::LcUnitFinalization();
}

}  // namespace
