/*
 * Runs the global Application's loop with one form made by CreateForm, and checks the order of
 * close and destroy events and what is left afterwards.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QTimer>

#include "platform/component/Application.h"
#include "platform/component/TestForm.h"
#include "platform/component/Timer.h"

using namespace vc::platform;
using vc::test::TfrmTeste;

TEST(ApplicationRun, ClosingTheMainFormEndsTheLoopAndFreesTheForms) {
  QStringList log;
  TfrmTeste* main = nullptr;
  Application->Initialize();
  Application->SetTitle("Vistacast");
  Application->CreateForm(&main);
  ASSERT_EQ(Application->MainForm(), main);
  main->OnClose = [&](TObject*, TCloseAction&) { log.append("close"); };
  // OnDestroy reads Visible during destruction, so the log shows whether the form still counts as
  // shown when it is freed.
  main->OnDestroy = [&](TObject*) { log.append(main->Visible() ? "destroy shown" : "destroy hidden"); };

  // The close comes from the system once the loop runs, with the form shown.
  auto* timer = new TTimer(main);
  // A 1 ms timer fires only once the loop runs and disables itself at once, so the close happens
  // exactly once, from inside the loop.
  timer->SetInterval(1);
  timer->SetOnTimer([&](TObject*) {
    timer->SetEnabled(false);
    log.append(main->Widget()->isVisible() ? "shown" : "not shown");
    main->Widget()->close();
  });
  Application->Run();

  // The form is shown when the timer fires, OnClose runs before OnDestroy, and it is still Visible
  // when destroyed. After Run the application has ended, owns nothing and has no main form.
  EXPECT_EQ(log, (QStringList{"shown", "close", "destroy shown"}));
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(Application->ComponentCount(), 0);
  EXPECT_EQ(Application->MainForm(), nullptr);
}
