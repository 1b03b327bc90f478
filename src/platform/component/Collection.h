#pragma once
// Collections of items with published properties (a radio group's items, a
// grid view's columns), reached by index as Name<i> in a property path.
#include <functional>
#include <memory>
#include <vector>

#include "platform/component/Persistent.h"

namespace vc::platform {

class TCollection : public TPersistent {
  VC_CLASS(TCollection)

 public:
  virtual int Count() const = 0;
  // Raises EListError for an index outside the collection.
  TPersistent* Items(int index) const;

  // Called after items are added, removed or changed.
  std::function<void()> OnChange;
  void Changed() {
    if (OnChange) OnChange();
  }

 protected:
  virtual TPersistent* GetItem(int index) const = 0;
};

// One item of an owned collection.
class TCollectionItem : public TPersistent {
  VC_CLASS(TCollectionItem)

 public:
  explicit TCollectionItem(TCollection* collection) : collection_(collection) {}
  TCollection* Collection() const { return collection_; }

 protected:
  void Changed() { collection_->Changed(); }

 private:
  TCollection* collection_;
};

// A collection that owns its items.
template <class Item>
class TOwnedCollection : public TCollection {
 public:
  int Count() const override { return static_cast<int>(items_.size()); }
  Item* Add() {
    items_.push_back(std::make_unique<Item>(this));
    Changed();
    return items_.back().get();
  }
  void Delete(int index) {
    Items(index);
    items_.erase(items_.begin() + index);
    Changed();
  }
  void Clear() {
    items_.clear();
    Changed();
  }
  Item* At(int index) const { return static_cast<Item*>(Items(index)); }

 protected:
  TPersistent* GetItem(int index) const override { return items_[static_cast<std::size_t>(index)].get(); }

 private:
  std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace vc::platform
