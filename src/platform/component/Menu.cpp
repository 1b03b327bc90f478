/*
 * Keeps menu entries as a tree of TMenuItem nodes with non-owning parent and child links, and
 * turns the tree into a fresh QMenu each time a popup menu is shown. Popup runs OnPopup first so
 * handlers can still change entries, then clears, rebuilds and shows; each action's trigger runs
 * the entry's Click through the application's handler.
 */
#include "platform/component/Menu.h"

#include <QMenu>
#include <algorithm>

#include "platform/component/Application.h"
#include "platform/component/ImageList.h"
#include "platform/component/MetaClass.h"

namespace vc::platform {

VC_DEFINE_CLASS(TMenuItem, TComponent, StringProperty("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption))

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() {
  // Children are detached rather than deleted, so they no longer point at a dying parent; then
  // this entry leaves its own parent.
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_ != nullptr) parent_->Remove(this);
}

void TMenuItem::Add(TMenuItem* item) {
  // An entry has at most one parent: adding it elsewhere moves it.
  if (item->parent_ != nullptr) item->parent_->Remove(item);
  items_.push_back(item);
  item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  item->parent_ = nullptr;
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

VC_DEFINE_CLASS(TPopupMenu, TComponent)

TPopupMenu::TPopupMenu(TComponent* owner)
    : TComponent(owner), items_(new TMenuItem(this)), menu_(std::make_unique<QMenu>()) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int x, int y) {
  if (OnPopup) OnPopup(this);
  menu_->clear();
  Build(menu_.get(), items_);
  menu_->popup(QPoint(x, y));
}

void TPopupMenu::Build(QMenu* menu, const TMenuItem* parent) {
  for (int i = 0; i < parent->Count(); ++i) {
    TMenuItem* item = parent->Items(i);
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(item->Caption());
    action->setEnabled(item->Enabled());
    if (images_ != nullptr && item->ImageIndex() >= 0) action->setIcon(QIcon(images_->Image(item->ImageIndex())));
    QObject::connect(action, &QAction::triggered, action,
                     [item] { Application->RunHandler(item, [item] { item->Click(); }); });
  }
}

}  // namespace vc::platform
