/*
 * Binds a Qt table widget to the data set of the grid's active view and keeps the two in step.
 * SetActiveView installs the view's layout and destroying callbacks, and both end in Rebind.
 * Rebind swaps the DataSetTableModel only when the data set changes, then reapplies the column
 * options and the current row. Record moves reach ShowCurrentRow through the observer, and table
 * row changes reach RowChosen; syncing_ keeps each direction from feeding the other.
 */
#include "platform/grid/Grid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

#include "platform/component/Application.h"
#include "platform/component/MetaClass.h"
#include "platform/table/Field.h"

namespace vc::platform {
namespace {

// A text editor with one button; every keystroke reaches the field at once,
// so the table always holds what the operator sees.
class ButtonEditDelegate : public QStyledItemDelegate {
 public:
  explicit ButtonEditDelegate(TcxGridDBColumn* column, QObject* parent)
      : QStyledItemDelegate(parent), column_(column) {}

  // The frame is what Qt treats as the editor, so setEditorData and setModelData look up the line
  // edit inside it.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* frame = new QWidget(parent);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* edit = new QLineEdit(frame);
    auto* button = new QToolButton(frame);
    button->setText(QStringLiteral("..."));
    layout->addWidget(edit);
    layout->addWidget(button);
    frame->setFocusProxy(edit);
    // commitData is a non-const signal while createEditor is const, hence the cast; textEdited
    // fires on typing but not on setText, so only the operator's edits are committed.
    auto* self = const_cast<ButtonEditDelegate*>(this);
    QObject::connect(edit, &QLineEdit::textEdited, frame, [self, frame] { emit self->commitData(frame); });
    TcxGridDBColumn* column = column_;
    // The click runs through Application->RunHandler with the column as sender and button index 0;
    // nothing happens when no OnButtonClick is set.
    QObject::connect(button, &QToolButton::clicked, frame, [column] {
      Application->RunHandler(column, [column] {
        if (column->Properties()->OnButtonClick) column->Properties()->OnButtonClick(column, 0);
      });
    });
    return frame;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* edit = editor->findChild<QLineEdit*>();
    const QString text = index.data(Qt::EditRole).toString();
    // Skipping an equal text keeps the cursor in place, since each keystroke commits and the model
    // then feeds the same text back.
    if (edit->text() != text) edit->setText(text);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    const QString text = editor->findChild<QLineEdit*>()->text();
    if (index.data(Qt::EditRole).toString() != text) model->setData(index, text, Qt::EditRole);
  }

 private:
  TcxGridDBColumn* column_;
};

}  // namespace

VC_DEFINE_CLASS(TcxGrid, TWinControl)

TcxGrid::TcxGrid(TComponent* owner) : TWinControl(owner, [] { return new QTableView; }) { SetBounds(0, 0, 250, 200); }

TcxGrid::~TcxGrid() {
  // The view's callbacks capture this grid, so they are taken away before it goes.
  if (view_ != nullptr) view_->OnLayoutChange = view_->OnDestroying = nullptr;
  Observe(nullptr);
  if (HandleAllocated()) delete Widget();
}

void TcxGrid::WidgetMade() {
  Table()->verticalHeader()->hide();
  Table()->setSelectionMode(QAbstractItemView::SingleSelection);
  Rebind();
}

void TcxGrid::SetActiveView(TcxGridDBTableView* view) {
  if (view_ != nullptr) view_->OnLayoutChange = view_->OnDestroying = nullptr;
  view_ = view;
  if (view_ != nullptr) {
    view_->OnLayoutChange = [this] { Rebind(); };
    view_->OnDestroying = [this] {
      view_ = nullptr;
      Rebind();
    };
  }
  Rebind();
}

QTableView* TcxGrid::Table() const { return static_cast<QTableView*>(Widget()); }

TDataSet* TcxGrid::ViewDataSet() const {
  if (view_ == nullptr || view_->DataController()->DataSource() == nullptr) return nullptr;
  return view_->DataController()->DataSource()->DataSet();
}

// Without a widget there is nothing to show: the widget binds when made.
void TcxGrid::Rebind() {
  if (!HandleAllocated()) return;
  TDataSet* dataSet = ViewDataSet();
  // A new model is made only when the data set differs; the table drops the old model before it is
  // freed, and the observer moves with it.
  if (model_ == nullptr || model_->DataSet() != dataSet) {
    Observe(nullptr);
    Table()->setModel(nullptr);
    model_ = dataSet != nullptr ? std::make_unique<DataSetTableModel>(dataSet) : nullptr;
    Table()->setModel(model_.get());
    Observe(dataSet);
    // setModel gives the table a fresh selection model, so the row signal is connected again for
    // each new model.
    if (model_ != nullptr)
      QObject::connect(Table()->selectionModel(), &QItemSelectionModel::currentRowChanged, Table(),
                       [this](const QModelIndex& current) { RowChosen(current.row()); });
  }
  ShowOptions();
  ShowCurrentRow();
}

// Only the fields that the view's columns name are shown, with the columns' captions.
void TcxGrid::ShowOptions() {
  QTableView* table = Table();
  table->setEditTriggers(view_ != nullptr && view_->Editing() ? QAbstractItemView::AllEditTriggers
                                                              : QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(view_ != nullptr && view_->CellSelect() ? QAbstractItemView::SelectItems
                                                                      : QAbstractItemView::SelectRows);
  if (model_ == nullptr) return;
  TDataSet* dataSet = model_->DataSet();
  for (int field = 0; dataSet != nullptr && field < dataSet->FieldCount(); ++field) {
    // Every field loses its delegate before delegates_ is cleared, so the table holds no destroyed
    // delegate; the loop below then shows only the named fields.
    table->setColumnHidden(field, true);
    table->setItemDelegateForColumn(field, nullptr);
  }
  delegates_.clear();
  for (int i = 0; view_ != nullptr && i < view_->Columns()->Count(); ++i) {
    TcxGridDBColumn* column = view_->Columns()->Column(i);
    // A column whose field name the data set does not know is skipped; an empty caption falls back
    // to the field's display label.
    TField* field = dataSet != nullptr ? dataSet->FindField(column->DataBinding()->FieldName()) : nullptr;
    if (field == nullptr) continue;
    const int index = field->Index();
    table->setColumnHidden(index, false);
    model_->SetHeader(index, column->Caption().isEmpty() ? field->DisplayLabel() : column->Caption(),
                      HorizontalAlignment(column->HeaderAlignmentHorz()) | Qt::AlignVCenter);
    delegates_.push_back(std::make_unique<ButtonEditDelegate>(column, nullptr));
    table->setItemDelegateForColumn(index, delegates_.back().get());
  }
  table->horizontalHeader()->setStretchLastSection(true);
  if (view_ == nullptr || !view_->Editing()) table->closePersistentEditor(table->currentIndex());
}

void TcxGrid::ShowCurrentRow() {
  TDataSet* dataSet = model_ != nullptr ? model_->DataSet() : nullptr;
  if (dataSet == nullptr) return;
  // RecNo counts from 1: RecNo 3 gives row 2, and RecNo 0 gives -1, which clears the current
  // index.
  const int row = dataSet->RecNo() - 1;
  const QModelIndex current = Table()->currentIndex();
  if (current.isValid() && current.row() == row) return;
  // syncing_ makes RowChosen ignore the change this call causes; the current cell goes to the
  // first visible column.
  syncing_ = true;
  int column = 0;
  while (column < model_->columnCount() && Table()->isColumnHidden(column)) ++column;
  Table()->setCurrentIndex(row >= 0 ? model_->index(row, column) : QModelIndex());
  syncing_ = false;
}

// The operator picked a row: the table moves there (storing or dropping a
// pending row first); when that is refused the grid goes back to the table's row.
void TcxGrid::RowChosen(int row) {
  if (syncing_ || row < 0 || model_ == nullptr || model_->DataSet() == nullptr) return;
  TDataSet* dataSet = model_->DataSet();
  if (row == dataSet->RecNo() - 1) return;
  // Whatever row the data set ends on, accepted or refused, ShowCurrentRow then moves the table
  // there.
  RunFromEvent([dataSet, row] { dataSet->SetRecNo(row + 1); });
  ShowCurrentRow();
}

void TcxGrid::DataSetChanged() { ShowCurrentRow(); }
void TcxGrid::DataSetStateChanged() { ShowCurrentRow(); }

void TcxGrid::DataSetDestroyed() {
  // The data set is going, so it is not asked to remove the observer; the table lets go of the
  // model before the model is freed.
  observed_ = nullptr;
  Table()->setModel(nullptr);
  model_.reset();
}

void TcxGrid::Observe(TDataSet* dataSet) {
  if (observed_ != nullptr) observed_->RemoveObserver(this);
  observed_ = dataSet;
  if (observed_ != nullptr) observed_->AddObserver(this);
}

}  // namespace vc::platform
