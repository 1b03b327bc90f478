#include "platform/component/Collection.h"

#include "platform/component/Exception.h"
#include "platform/component/MetaClass.h"
#include "platform/resource/ProgramStrings.h"

namespace vc::platform {

const TMetaClass& TCollection::StaticClass() {
  static const TMetaClass cls("TCollection", &TPersistent::StaticClass());
  return cls;
}

const TMetaClass& TCollectionItem::StaticClass() {
  static const TMetaClass cls("TCollectionItem", &TPersistent::StaticClass());
  return cls;
}

TPersistent* TCollection::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError(&SListIndexError, {QString::number(index)});
  return GetItem(index);
}

}  // namespace vc::platform
