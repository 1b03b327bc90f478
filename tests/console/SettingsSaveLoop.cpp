// Saves the settings into the folder given as its argument, the two versions
// in turn, until it is killed. Says "saved" once the first save is done.
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>

#include "console/SaveLoopVersions.h"
#include "console/SettingsStore.h"
#include "platform/core/ProgramFolder.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  // Never outlive the test that started it.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  vc::OverrideProgramFolder(QString::fromLocal8Bit(argv[1]));
  vc::console::TSettingsFields fields;
  vc::test::RowListTable files;
  vc::console::SettingsStore store(fields, files);
  for (long save = 0;; ++save) {
    vc::test::ApplySaveLoopVersion(static_cast<int>(save % 2), fields, files);
    store.SaveSettings();
    if (save == 0) {
      std::fputs("saved\n", stdout);
      std::fflush(stdout);
    }
  }
}
