/*
 * Holds the loader routine it displaced and restores it when destroyed.
 */
#include "lang/Proc.h"

namespace vc::lang {

TProc::TProc(platform::ResStringLoader newProc) : FSaved(platform::SetResStringLoader(newProc)) {}

TProc::~TProc() { platform::SetResStringLoader(FSaved); }

}  // namespace vc::lang
