#pragma once
// One main window for a test, in a temporary program folder, with message
// boxes answered and recorded; freed (through its destruction event) at the end.
#include <gtest/gtest.h>

#include "console/TfrmPrincipal.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempFolder.h"

namespace vc::test {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vc::platform::Application->Initialize();
    form = new vc::console::TfrmPrincipal(nullptr);
  }
  void TearDown() override { vc::platform::Free(form); }

  TempProgramFolder folder;
  MessageBoxRecorder boxes;
  vc::console::TfrmPrincipal* form = nullptr;
};

}  // namespace vc::test
