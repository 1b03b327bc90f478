#pragma once
// Answers every message box while it lives and keeps what each box showed.
// Tests that use it link vc_platform_component.
#include <vector>

#include "platform/component/MessageBox.h"

namespace vc::test {

class MessageBoxRecorder {
 public:
  explicit MessageBoxRecorder(int answer = vc::platform::IDOK) : answer_(answer) {
    previous_ = vc::platform::SetMessageBoxHook([this](const vc::platform::TMessageBoxRequest& request) {
      boxes.push_back(request);
      return answer_;
    });
  }
  ~MessageBoxRecorder() { vc::platform::SetMessageBoxHook(std::move(previous_)); }
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  void Answer(int answer) { answer_ = answer; }

  std::vector<vc::platform::TMessageBoxRequest> boxes;

 private:
  int answer_;
  vc::platform::TMessageBoxHook previous_;
};

}  // namespace vc::test
