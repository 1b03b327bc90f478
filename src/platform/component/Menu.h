#pragma once
// Popup menus: entries with a caption ("-" makes a separator), an image from
// the menu's image list, enabling, visibility and a click handler.
#include <QPoint>
#include <memory>
#include <vector>

#include "platform/component/Component.h"
#include "platform/component/Events.h"

class QMenu;

namespace vc::platform {

class TImageList;

class TMenuItem : public TComponent {
  VC_CLASS(TMenuItem)

 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  UnicodeString Caption() const { return caption_; }
  void SetCaption(const UnicodeString& caption) { caption_ = caption; }
  bool IsLine() const { return caption_ == QStringLiteral("-"); }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index) { imageIndex_ = index; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  TMenuItem* Parent() const { return parent_; }

  // Runs OnClick; exceptions go to the caller.
  void Click();
  TNotifyEvent OnClick;

 private:
  UnicodeString caption_;
  int imageIndex_ = -1;
  bool enabled_ = true;
  bool visible_ = true;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
  VC_CLASS(TPopupMenu)

 public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;

  TMenuItem* Items() const { return items_; }
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images) { images_ = images; }

  // Runs OnPopup, then shows the entries as they are now at that screen point.
  // A click on an entry runs its OnClick; exceptions go to the application's exception event.
  void Popup(int x, int y);
  QMenu* Menu() const { return menu_.get(); }

  TNotifyEvent OnPopup;

 private:
  void Build(QMenu* menu, const TMenuItem* parent);

  TMenuItem* items_;
  TImageList* images_ = nullptr;
  std::unique_ptr<QMenu> menu_;
};

}  // namespace vc::platform
