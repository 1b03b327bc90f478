/*
 * Gives collections bounds-checked item access, so GetItem is reached only with an index from 0 to
 * Count()-1.
 */
#include "platform/component/Collection.h"

#include "platform/component/Exception.h"
#include "platform/component/MetaClass.h"
#include "platform/resource/ProgramStrings.h"

namespace vc::platform {

VC_DEFINE_CLASS(TCollection, TPersistent)

VC_DEFINE_CLASS(TCollectionItem, TPersistent)

TPersistent* TCollection::Items(int index) const {
  // The message takes the bad index as its argument.
  if (index < 0 || index >= Count()) throw EListError(&SListIndexError, {QString::number(index)});
  return GetItem(index);
}

}  // namespace vc::platform
