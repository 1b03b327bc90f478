/*
 * Builds the component tree that the translation tests load records into and read back. Each test
 * class registers a static TMetaClass that names its parent class and lists its properties by
 * name, with a getter and, where one is given, a setter. When a TfrmTraduzido is constructed, it
 * names itself and creates labels, string-list components and a grid, all owned by the form and
 * all holding known design values. Tests then look components up by name with Get, Caption and
 * Line to see which values the records changed.
 */
#pragma once
// Forms and components for the translation tests: a form class with labels,
// string lists and a collection, and subclasses with records of their own.
#include <QString>

#include "platform/component/Collection.h"
#include "platform/component/Form.h"
#include "platform/component/Label.h"
#include "platform/component/MetaClass.h"
#include "platform/component/Strings.h"

namespace vc::test {

using namespace vc::platform;

// A component with a string list, a text that counts its writes and a
// read-only text.
class TTestList : public TComponent {
  VC_CLASS(TTestList)

 public:
  using TComponent::TComponent;
  // Hands out the list itself, not a copy, so edits through the pointer change this component's
  // lines; items_ is mutable so a const getter can do this.
  TStringList* Items() const { return &items_; }
  UnicodeString Text() const { return text_; }
  void SetText(const UnicodeString& text) {
    text_ = text;
    // Counts every call, including one that writes the value already held, so a test can tell
    // whether Text was written and how often.
    ++textWrites;
  }
  // Always "fixed" and has no setter, so the metaclass registers it with a getter only.
  UnicodeString ReadOnly() const { return QStringLiteral("fixed"); }

  int textWrites = 0;

 private:
  mutable TStringList items_;
  UnicodeString text_;
};

inline const TMetaClass& TTestList::StaticClass() {
  // Built once on first call, as a function-local static; Items is an object property without a
  // setter, Text is read-write, ReadOnly is read-only.
  static const TMetaClass cls("TTestList", &TComponent::StaticClass(),
                              {ObjectProperty("Items", &TTestList::Items),
                               StringProperty("Text", &TTestList::Text, &TTestList::SetText),
                               StringProperty("ReadOnly", &TTestList::ReadOnly)});
  return cls;
}

// A collection item with one read-write Caption, used as the item type of TTestGrid's collection.
class TTestColumn : public TCollectionItem {
  VC_CLASS(TTestColumn)

 public:
  using TCollectionItem::TCollectionItem;
  UnicodeString Caption() const { return caption_; }
  void SetCaption(const UnicodeString& caption) { caption_ = caption; }

 private:
  UnicodeString caption_;
};

inline const TMetaClass& TTestColumn::StaticClass() {
  static const TMetaClass cls("TTestColumn", &TCollectionItem::StaticClass(),
                              {StringProperty("Caption", &TTestColumn::Caption, &TTestColumn::SetCaption)});
  return cls;
}

// A component with a collection of two columns.
class TTestGrid : public TComponent {
  VC_CLASS(TTestGrid)

 public:
  // Adds the two columns in order, so index 0 has caption "zero" and index 1 has caption "one"
  // before any record is applied.
  explicit TTestGrid(TComponent* owner) : TComponent(owner) {
    columns_.Add()->SetCaption(QStringLiteral("zero"));
    columns_.Add()->SetCaption(QStringLiteral("one"));
  }
  // Hands out the owned collection itself; it is mutable so this getter can stay const.
  TOwnedCollection<TTestColumn>* Columns() const { return &columns_; }

 private:
  mutable TOwnedCollection<TTestColumn> columns_;
};

inline const TMetaClass& TTestGrid::StaticClass() {
  static const TMetaClass cls("TTestGrid", &TComponent::StaticClass(),
                              {ObjectProperty("Columns", &TTestGrid::Columns)});
  return cls;
}

// The form the records of TFRMTRADUZIDO are written for.
class TfrmTraduzido : public TForm {
  VC_CLASS(TfrmTraduzido)

 public:
  // Every label starts with caption "design" and font Arial, and every list starts with "zero",
  // "one", "two". A test can compare against these values to see what a record changed.
  explicit TfrmTraduzido(TComponent* owner = nullptr) : TForm(owner) {
    SetName(QStringLiteral("frmTraduzido"));
    for (const char* name : {"lblTitulo", "lblRodape", "lblVazio", "lblSoIngles", "lblCaptionX", "lblPonto",
                             "lblPontos", "lblCirilico"}) {
      auto* label = new TLabel(this);
      label->SetName(QString::fromLatin1(name));
      label->SetCaption(QStringLiteral("design"));
      label->Font()->SetName(QStringLiteral("Arial"));
    }
    for (const char* name : {"Lista", "ListaTexto", "ListaStrings", "ListaNegativa", "ListaCirilica"}) {
      list(name, {"zero", "one", "two"});
    }
    // Has only two lines, so index 2 does not exist in this list while it does in the others.
    list("ListaCurta", {"zero", "one"});
    (new TTestGrid(this))->SetName(QStringLiteral("Grade"));
  }

  template <class T>
  T* Get(const char* name) const {
    // Returns nullptr when no owned component has the name, or when the one found is not a T.
    return dynamic_cast<T*>(FindComponent(QString::fromLatin1(name)));
  }
  // Dereferences Get's result unchecked, so the name must be that of a TLabel on this form; Line
  // needs a TTestList and an index inside its lines.
  UnicodeString Caption(const char* label) const { return Get<TLabel>(label)->Caption(); }
  UnicodeString Line(const char* list, int index) const { return Get<TTestList>(list)->Items()->Strings(index); }

 private:
  // Creates the list owned by this form, so the form frees it, and adds the lines in the given
  // order.
  void list(const char* name, std::initializer_list<const char*> lines) {
    auto* component = new TTestList(this);
    component->SetName(QString::fromLatin1(name));
    for (const char* line : lines) component->Items()->Add(QString::fromLatin1(line));
  }
};

inline const TMetaClass& TfrmTraduzido::StaticClass() {
  // Registers no properties of its own, only its place under TForm.
  static const TMetaClass cls("TfrmTraduzido", &TForm::StaticClass());
  return cls;
}

// A subclass of the translated form with a class of its own name.
#define VC_TEST_FORM(Name)                                          \
  class Name : public TfrmTraduzido {                               \
    VC_CLASS(Name)                                                  \
                                                                    \
   public:                                                          \
    using TfrmTraduzido::TfrmTraduzido;                             \
  };                                                                \
  inline const TMetaClass& Name::StaticClass() {                    \
    static const TMetaClass cls(#Name, &TfrmTraduzido::StaticClass()); \
    return cls;                                                     \
  }

// Each expansion declares a subclass with the same constructor and components as TfrmTraduzido.
// Its metaclass has the stringized class name as its own name, with TfrmTraduzido as its parent.
VC_TEST_FORM(TfrmSemTraducao)   // its own class has no class resource
VC_TEST_FORM(TfrmSemRegistros)  // its own class resource holds no record
VC_TEST_FORM(TfrmErroIndice)
VC_TEST_FORM(TfrmErroColecao)
VC_TEST_FORM(TfrmErroItem)

#undef VC_TEST_FORM

}  // namespace vc::test
