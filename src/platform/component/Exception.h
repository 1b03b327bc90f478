#pragma once
// Exceptions of the class library. ClassName() is what the error log writes.
#include <exception>
#include <initializer_list>
#include <string>

#include "platform/core/Text.h"
#include "platform/resource/ResourceString.h"

namespace vc::platform {

class Exception : public std::exception {
 public:
  explicit Exception(UnicodeString message);
  // The message from a resource string (through LoadResString), with each
  // "%s" or "%d" replaced by the next argument.
  Exception(const ResStringRec* message, std::initializer_list<UnicodeString> args = {});

  virtual UnicodeString ClassName() const { return QStringLiteral("Exception"); }
  const UnicodeString& Message() const { return message_; }
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  UnicodeString message_;
  std::string utf8_;
};

#define VC_EXCEPTION(Self, Base)                                               \
  class Self : public Base {                                                   \
   public:                                                                     \
    using Base::Base;                                                          \
    UnicodeString ClassName() const override { return QStringLiteral(#Self); } \
  };

// The silent abort: ends a handler without reaching the exception event.
VC_EXCEPTION(EAbort, Exception)
VC_EXCEPTION(EDatabaseError, Exception)
VC_EXCEPTION(EConvertError, Exception)
VC_EXCEPTION(EInvalidCast, Exception)
VC_EXCEPTION(EListError, Exception)
VC_EXCEPTION(EStringListError, Exception)
VC_EXCEPTION(EComponentError, Exception)
VC_EXCEPTION(EPropReadOnly, Exception)

#undef VC_EXCEPTION

// Raises the silent abort.
[[noreturn]] void Abort();

// The text of a resource string with each "%s" or "%d" replaced in turn.
UnicodeString ResourceText(const ResStringRec* rec, std::initializer_list<UnicodeString> args = {});

}  // namespace vc::platform
