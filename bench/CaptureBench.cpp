// The capture side's costs on the user-interface thread: listing the
// machine's capture devices (with a sound server of its own, so the audio
// list has a real device), and one tick of the 250 ms tuner information
// timer, on a fake TV card through the whole window handler and on the V4L2
// adapter's own calls (on a node that answers no V4L2 call: the only
// adapter path these machines can run).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "console/TfrmPrincipal.h"
#include "platform/capture/SystemCaptureHardware.h"
#include "platform/capture/V4l2Tuner.h"
#include "platform/component/Application.h"
#include "support/TempFolder.h"
#include "support/capture/FakeCaptureHardware.h"
#include "support/capture/PrivateSoundServer.h"

namespace {

using namespace vc::platform;
using vc::test::FakeCaptureHardware;

void BM_ListDevices(benchmark::State& state) {
  vc::test::PrivateSoundServer server;
  const SystemCaptureHardware hardware;
  qsizetype listed = 0;
  for (auto _ : state) listed = hardware.VideoDeviceNames().size() + hardware.AudioDeviceNames().size();
  state.counters["devices_listed"] = static_cast<double>(listed);
  state.counters["sound_server"] = server.Running() ? 1 : 0;
}
BENCHMARK(BM_ListDevices)->Unit(benchmark::kMillisecond);

void BM_TunerTickOnFakeCard(benchmark::State& state) {
  vc::test::TempProgramFolder folder;
  SetCaptureHardware(FakeCaptureHardware::MakeTvStudio().hardware);
  Application->Initialize();
  auto* window = new vc::console::TfrmPrincipal(nullptr);
  window->ComboBoxVideoDevice->Properties()->Items()->Add(QString::fromLatin1(FakeCaptureHardware::kTvCard));
  window->ComboBoxVideoDevice->SetText(QString::fromLatin1(FakeCaptureHardware::kTvCard));
  window->BCarregar->Click();
  TTimer& timer = *window->TimerAtualizaInformacao;
  for (auto _ : state) timer.OnTimer()(&timer);
  state.counters["tuner_shown"] = window->TVVideoFqLabel->Caption().endsWith(QLatin1String("55250000")) ? 1 : 0;
  Free(window);
  SetCaptureHardware(nullptr);
}
BENCHMARK(BM_TunerTickOnFakeCard)->Unit(benchmark::kMicrosecond);

void BM_TunerTickOnV4l2Adapter(benchmark::State& state) {
  auto node = std::make_shared<V4l2Device>(QStringLiteral("/dev/null"));
  const V4l2Tuner tuner(V4l2Tuner::Node{node, 0, V4L2_TUNER_ANALOG_TV, 0}, std::nullopt);
  for (auto _ : state) {
    benchmark::DoNotOptimize(tuner.SignalState());
    benchmark::DoNotOptimize(tuner.VideoFrequency());
    benchmark::DoNotOptimize(tuner.AudioFrequency());
  }
}
BENCHMARK(BM_TunerTickOnV4l2Adapter)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
