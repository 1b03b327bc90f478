#pragma once
#include "platform/resource/ResourceString.h"

namespace vc::lang {

// The redirection of the platform's resource-string loader. The platform
// routes every resource string through its loader hook, so the redirection
// puts the new routine into that hook and keeps the routine it replaced; the
// destructor puts that one back.
class TProc {
 public:
  explicit TProc(platform::ResStringLoader newProc);
  ~TProc();
  TProc(const TProc&) = delete;
  TProc& operator=(const TProc&) = delete;

 private:
  platform::ResStringLoader FSaved;  // the routine the hook held before
};

}  // namespace vc::lang
