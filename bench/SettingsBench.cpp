// Time to load and to save the settings file with a file list of 100, 1,000
// and 10,000 rows: both must grow in line with the list (the window saves as
// it closes and loads twice as it opens), 10,000 rows well under a second.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "console/SettingsStore.h"
#include "platform/core/ProgramFolder.h"
#include "platform/table/FileListTable.h"

namespace vc::console {
namespace {

class SettingsFolder {
 public:
  explicit SettingsFolder(std::int64_t rows) {
    OverrideProgramFolder(folder_.path() + QLatin1Char('/'));
    fields.sNome = QStringLiteral("Rádio Bench");
    fields.sUsuario = QStringLiteral("bench");
    fields.sSenha = QStringLiteral("secret");
    fields.sKbps = QStringLiteral("148");
    fields.sTipoEntradaDados = QStringLiteral("A");
    for (std::int64_t row = 0; row < rows; ++row)
      files.AppendRow(QStringLiteral("/media/programa/bloco-%1/clipe de abertura %1.mp4").arg(row));
    store.SaveSettings();
  }
  ~SettingsFolder() { OverrideProgramFolder(UnicodeString()); }

  QTemporaryDir folder_;
  TSettingsFields fields;
  vc::test::FileListTable files;
  SettingsStore store{fields, *files.cds, *files.field};
};

void BM_LoadSettings(benchmark::State& state) {
  SettingsFolder settings(state.range(0));
  for (auto _ : state) settings.store.LoadSettings();
  if (settings.files.cds->RecordCount() != state.range(0)) state.SkipWithError("the list did not load whole");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SaveSettings(benchmark::State& state) {
  SettingsFolder settings(state.range(0));
  for (auto _ : state) settings.store.SaveSettings();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_LoadSettings)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSettings)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vc::console

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
