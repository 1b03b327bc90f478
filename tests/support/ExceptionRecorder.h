#pragma once
// Records every exception that reaches the application's exception event
// while it lives: the sender, the exception's class name and its message.
#include <QString>
#include <vector>

#include "platform/component/Application.h"

namespace vc::test {

class ExceptionRecorder {
 public:
  struct Record {
    vc::platform::TObject* sender;
    QString className;
    QString message;
  };

  ExceptionRecorder() {
    previous_ = std::move(vc::platform::Application->OnException);
    vc::platform::Application->OnException = [this](vc::platform::TObject* sender, vc::platform::Exception& e) {
      records.push_back({sender, e.ClassName(), e.Message()});
    };
  }
  ~ExceptionRecorder() { vc::platform::Application->OnException = std::move(previous_); }
  ExceptionRecorder(const ExceptionRecorder&) = delete;
  ExceptionRecorder& operator=(const ExceptionRecorder&) = delete;

  std::vector<Record> records;

 private:
  vc::platform::TExceptionEvent previous_;
};

}  // namespace vc::test
