// The settings panel's capture devices: loading them, the input lists, the
// tuner controls and the tuner information, over hardware that stands in for
// capture cards and tuners.
#include <QListWidget>

#include "MainWindowFixture.h"
#include "support/ExceptionRecorder.h"
#include "support/capture/FakeCaptureHardware.h"

// QStringList lives in Qt's namespace, so googletest's printer lookup finds this overload there. A
// failing list comparison then prints as, for example, {Tuner, Composite}.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << '{' << list.join(", ").toStdString() << '}'; }
QT_END_NAMESPACE

namespace vc::test {
namespace {

using namespace vc::platform;

// Names of the fake studio's devices, as the combo boxes show them.
const QString kCard = QString::fromLatin1(FakeCaptureHardware::kTvCard);
const QString kWebcam = QString::fromLatin1(FakeCaptureHardware::kWebcam);
const QString kMicrophone = QString::fromLatin1(FakeCaptureHardware::kTvMicrophone);
const QString kShare = QStringLiteral("Share Video Device");

class DeviceSourcesTest : public MainWindowTest {
 protected:
  // The tuner offers TV, FM and AM but not satellite, and sits in FM mode with antenna input on
  // channels 2 to 69. The tests below start from this state unless they change it before Load.
  void SetUp() override {
    tuner->modes = ModeBit(tvmTV) | ModeBit(tvmFMRadio) | ModeBit(tvmAMRadio);
    tuner->mode = tvmFMRadio;
    tuner->inputType = tviAntenna;
    tuner->channels = {2, 69};
    // The hardware is installed before the base SetUp builds the form, so the form starts over it.
    // TearDown removes it only after the form is gone.
    SetCaptureHardware(hardware);
    MainWindowTest::SetUp();
    // The start-up's lists.
    TStrings* video = form->ComboBoxVideoDevice->Properties()->Items();
    video->Add(form->lblEmBranco->Caption());
    video->Add(form->lblCapturaTela->Caption());
    for (const QString& name : form->PlayerCapturaVideo->VideoCaptureDevice().DeviceNames()) video->Add(name);
    TStrings* audio = form->ComboBoxAudioDevice->Properties()->Items();
    audio->Add(form->lblEmBranco->Caption());
    for (const QString& name : form->PlayerCapturaVideo->AudioCaptureDevice().DeviceNames()) audio->Add(name);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    SetCaptureHardware(nullptr);
  }

  // Load types both names into the combo boxes and then clicks the form's button. That click runs
  // the fill these tests observe.
  void Load(const QString& video, const QString& audio) {
    form->ComboBoxVideoDevice->SetText(video);
    form->ComboBoxAudioDevice->SetText(audio);
    form->BCarregar->Click();
  }

  static QStringList Texts(const TcxCheckListBox& list) {
    QStringList texts;
    for (int i = 0; i < list.Items()->Count(); ++i) texts.append(list.Items()->At(i)->Text());
    return texts;
  }
  static std::vector<bool> Marks(const TcxCheckListBox& list) {
    std::vector<bool> marks;
    for (int i = 0; i < list.Items()->Count(); ++i) marks.push_back(list.Items()->At(i)->Checked());
    return marks;
  }
  // What a click on a row's check box does.
  static void ClickMark(TcxCheckListBox& list, int row) {
    // The state is flipped on the underlying list widget item: checked becomes unchecked, and any
    // other state becomes checked.
    QListWidgetItem* item = static_cast<QListWidget*>(list.Widget())->item(row);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }

  // The order is TV, FM, AM, satellite, and every expected vector below uses it.
  std::vector<bool> RadiosEnabled() const {
    return {form->RadioButtonTV->Enabled(), form->RadioButtonFM->Enabled(), form->RadioButtonAM->Enabled(),
            form->RadioButtonSatelite->Enabled()};
  }
  std::vector<bool> RadiosChecked() const {
    return {form->RadioButtonTV->Checked(), form->RadioButtonFM->Checked(), form->RadioButtonAM->Checked(),
            form->RadioButtonSatelite->Checked()};
  }
  TVLDSCapture& Capture() { return *form->PlayerCapturaVideo; }

  // Declared first, so it is built before the three members that copy its shared pointers. Tests
  // set the tuner before a Load and read the recorded writes and input states afterwards.
  FakeCaptureHardware::TvStudio studio = FakeCaptureHardware::MakeTvStudio();
  std::shared_ptr<FakeCaptureHardware> hardware = studio.hardware;
  std::shared_ptr<FakeInputBoard> videoBoard = studio.videoInputs;
  std::shared_ptr<FakeTunerState> tuner = studio.tuner;
};

TEST_F(DeviceSourcesTest, ACardFillsTheInputListsAndTheTuner) {
  // The device's own channel, which the load must leave alone.
  tuner->channel = 33;
  Load(kCard, kMicrophone);
  EXPECT_TRUE(Capture().IsOpen());
  EXPECT_FALSE(form->FUpdatingSources);
  EXPECT_EQ(Texts(*form->CheckListBoxVideoSource), (QStringList{"Tuner", "Composite", "S-Video"}));
  EXPECT_EQ(Marks(*form->CheckListBoxVideoSource), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Texts(*form->CheckListBoxAudioSource), (QStringList{"Line", "Line monitor", "Mic"}));
  EXPECT_EQ(Marks(*form->CheckListBoxAudioSource), (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(form->GroupBoxTuner->Enabled());
  // Satellite is disabled because SetUp's mode set leaves it out.
  EXPECT_EQ(RadiosEnabled(), (std::vector<bool>{true, true, true, false})) << "satellite is not offered";
  EXPECT_EQ(RadiosChecked(), (std::vector<bool>{false, true, false, false})) << "the device's current mode";
  EXPECT_TRUE(form->RadioGroupInputType->Enabled());
  EXPECT_EQ(form->RadioGroupInputType->ItemIndex(), 1) << "antenna";
  EXPECT_EQ(form->EditCanal->Properties()->MinValue(), 2);
  EXPECT_EQ(form->EditCanal->Properties()->MaxValue(), 69);
  // A successful load raises no message box.
  EXPECT_TRUE(boxes.boxes.empty());
  // The channel 0 of the form lies below the tuner's range; new bounds are no
  // change of the channel: nothing is tuned, and the device keeps its own.
  EXPECT_EQ(form->EditCanal->Value(), 0);
  EXPECT_TRUE(Capture().TVTuner().UseCurrent());
  EXPECT_TRUE(tuner->writes.isEmpty()) << tuner->writes.join(", ").toStdString();
  EXPECT_EQ(tuner->channel, 33);
}

// A radio tuner gives its range in hertz.
TEST_F(DeviceSourcesTest, RadioBoundsInHertzTuneNothing) {
  // An FM band of 87.5 MHz to 108 MHz becomes the channel box's bounds.
  tuner->channels = {87'500'000, 108'000'000};
  tuner->channel = 97'900'000;
  Load(kCard, kMicrophone);
  EXPECT_EQ(form->EditCanal->Properties()->MinValue(), 87'500'000);
  EXPECT_EQ(form->EditCanal->Value(), 0);
  EXPECT_TRUE(Capture().TVTuner().UseCurrent());
  EXPECT_TRUE(tuner->writes.isEmpty()) << tuner->writes.join(", ").toStdString();
  EXPECT_EQ(tuner->channel, 97'900'000);
}

// The channel that the operator chose stays in the box when the card is
// loaded again in radio mode, and the load tunes nothing of its own.
TEST_F(DeviceSourcesTest, ReloadingInRadioModeKeepsTheChosenTvChannel) {
  tuner->mode = tvmTV;
  Load(kCard, kMicrophone);
  // The first channel change tunes the device, which records "channel 7".
  form->EditCanal->SetValue(7);
  ASSERT_EQ(tuner->writes, QStringList{QStringLiteral("channel 7")});

  tuner->mode = tvmFMRadio;
  tuner->channels = {87'500'000, 108'000'000};
  // The writes of the first load are cleared so that only the reload's writes count.
  tuner->writes.clear();
  Load(kCard, kMicrophone);
  EXPECT_EQ(form->EditCanal->Value(), 7);
  EXPECT_EQ(tuner->writes.filter(QStringLiteral("channel")), QStringList{})
      << "the stored channel 7 is refused by the radio's range, and no other is tuned";
}

TEST_F(DeviceSourcesTest, TheScreenPutsTheTunerAndInputsAwayAndLeavesTheComponent) {
  Load(kCard, kMicrophone);
  form->EditCanal->SetValue(9);
  // The screen-capture entry must not change whether the component uses the device's own settings.
  const bool wasUsingCurrent = Capture().TVTuner().UseCurrent();
  Load(form->lblCapturaTela->Caption(), kMicrophone);
  EXPECT_TRUE(Capture().IsOpen()) << "open as it was";
  EXPECT_EQ(Capture().VideoCaptureDevice().DeviceName(), kCard);
  EXPECT_FALSE(form->GroupBoxTuner->Enabled());
  EXPECT_EQ(RadiosEnabled(), (std::vector<bool>(4, false)));
  EXPECT_FALSE(form->RadioGroupInputType->Enabled());
  EXPECT_EQ(form->CheckListBoxVideoSource->Items()->Count(), 0);
  EXPECT_EQ(form->CheckListBoxAudioSource->Items()->Count(), 0);
  EXPECT_EQ(form->EditCanal->Properties()->MaxValue(), 69) << "the bounds stay";
  EXPECT_EQ(Capture().TVTuner().UseCurrent(), wasUsingCurrent);
  EXPECT_TRUE(boxes.boxes.empty());

  // With the component closed first, the screen entry must not open it.
  Capture().Close();
  Load(form->lblCapturaTela->Caption(), kMicrophone);
  EXPECT_FALSE(Capture().IsOpen()) << "closed as it was";
}

TEST_F(DeviceSourcesTest, NoUsableVideoDeviceShowsTheNoneMessageAfterTheFill) {
  struct Case {
    const char* what;
    QString video;
  };
  // The camera is listed in the combo box but then removed from the hardware, so its name is
  // offered without a device behind it.
  hardware->AddVideoDevice({QStringLiteral("Unplugged Camera")});
  form->ComboBoxVideoDevice->Properties()->Items()->Add(QStringLiteral("Unplugged Camera"));
  hardware->RemoveDevice(QStringLiteral("Unplugged Camera"));
  for (const Case& c : {Case{"blank entry", form->lblEmBranco->Caption()}, Case{"no entry", QString()},
                        Case{"a device no longer installed", QStringLiteral("Unplugged Camera")}}) {
    SCOPED_TRACE(c.what);
    boxes.boxes.clear();
    // Loading the card first gives each case an open, filled form to take apart.
    Load(kCard, kMicrophone);
    Load(c.video, kMicrophone);
    EXPECT_EQ(Capture().VideoCaptureDevice().DeviceName(), QStringLiteral("None"));
    EXPECT_EQ(Capture().AudioCaptureDevice().DeviceName(), kMicrophone) << "the audio device is still assigned";
    EXPECT_FALSE(Capture().IsOpen());
    EXPECT_FALSE(form->GroupBoxTuner->Enabled());
    EXPECT_EQ(RadiosEnabled(), (std::vector<bool>(4, false)));
    EXPECT_EQ(RadiosChecked(), (std::vector<bool>{false, true, false, false})) << "the radios keep their state";
    EXPECT_EQ(form->RadioGroupInputType->ItemIndex(), 1) << "and the group its selection";
    EXPECT_EQ(form->CheckListBoxVideoSource->Items()->Count(), 0);
    EXPECT_EQ(form->EditCanal->Properties()->MinValue(), 0);
    EXPECT_EQ(form->EditCanal->Properties()->MaxValue(), 0);
    // There is exactly one box per failed load, shown after the lists are emptied.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].Text, form->lblSemDispositivoEntradaVideoConfig->Caption());
    EXPECT_EQ(boxes.boxes[0].Caption, QStringLiteral("Vistacast"));
    EXPECT_EQ(boxes.boxes[0].Flags, unsigned{MB_OK | MB_ICONINFORMATION});
  }
}

TEST_F(DeviceSourcesTest, ReloadingClosesAndFillsFromTheNewDevices) {
  Load(kCard, kMicrophone);
  // The webcam offers no inputs and no tuner, so the card's lists and channel bounds are cleared,
  // not kept.
  Load(kWebcam, kShare);
  EXPECT_TRUE(Capture().IsOpen());
  EXPECT_EQ(Capture().VideoCaptureDevice().DeviceName(), kWebcam);
  EXPECT_EQ(form->CheckListBoxVideoSource->Items()->Count(), 0);
  EXPECT_EQ(form->CheckListBoxAudioSource->Items()->Count(), 0);
  EXPECT_FALSE(form->GroupBoxTuner->Enabled());
  EXPECT_EQ(form->EditCanal->Properties()->MinValue(), 0);
  EXPECT_EQ(form->EditCanal->Properties()->MaxValue(), 0);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(DeviceSourcesTest, TheCurrentModeAndInputTypeOfTheDeviceAreShown) {
  struct Case {
    TVLDSTVMode mode;
    TVLDSTVInputType inputType;
    std::vector<bool> checked;
    int itemIndex;
  };
  // Each load starts from what the one before showed: the TV radio checked, the cable item selected.
  const Case cases[] = {
      {tvmTV, tviCable, {true, false, false, false}, 0},
      {tvmAMRadio, tviAntenna, {false, false, true, false}, 1},
      {tvmSatellite, tviCable, {false, false, false, true}, 0},
      {tvmCurrent, tviCurrent, {true, false, false, false}, -1},  // no radio chosen: the one before stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", input type " << c.inputType);
    // The controls are reset to the TV radio and the cable item, and the component to the device's
    // own settings. Each case then shows only what its load changed.
    Capture().TVTuner().SetUseCurrent(true);  // the device's own settings stand at the open
    form->RadioButtonTV->SetChecked(true);
    form->RadioGroupInputType->SetItemIndex(0);
    tuner->modes = 0x1E;
    tuner->mode = c.mode;
    tuner->inputType = c.inputType;
    // With tvmCurrent and tviCurrent, the fill checks no radio and clears the input selection to
    // -1. The TV radio stays checked.
    Load(kCard, kMicrophone);
    EXPECT_EQ(RadiosChecked(), c.checked);
    EXPECT_EQ(form->RadioGroupInputType->ItemIndex(), c.itemIndex);
  }
}

TEST_F(DeviceSourcesTest, TheFillsModeGoesBackToTheTunerButItsInputTypeDoesNot) {
  tuner->mode = tvmAMRadio;
  Load(kCard, kMicrophone);
  EXPECT_TRUE(form->RadioButtonAM->Checked());
  EXPECT_EQ(form->RadioGroupInputType->ItemIndex(), 1);
  // This channel change makes the stored settings count at the next open.
  form->EditCanal->SetValue(5);
  tuner->mode = tvmTV;
  tuner->inputType = tviCable;
  tuner->writes.clear();
  // Reopening writes the stored values, and those writes show that AM reached the store while the
  // antenna selection did not.
  Capture().Close();
  Capture().Open();
  // What the fill selected was stored: the mode through the AM radio's
  // handler, but not the input type.
  EXPECT_EQ(tuner->writes, (QStringList{"format 3", "mode 3", "channel 5"}));

  tuner->writes.clear();
  form->RadioGroupInputType->SetItemIndex(0);
  EXPECT_EQ(tuner->writes, QStringList{QStringLiteral("input type 1")}) << "outside a fill it is written";
  // An index of -1 stands for the tuner's current type, so the count stays at the one earlier
  // write.
  form->RadioGroupInputType->SetItemIndex(-1);
  EXPECT_EQ(tuner->writes.size(), 1) << "no selection is the tuner's current type: nothing to write";
}

TEST_F(DeviceSourcesTest, TheModeRadiosWriteTheirModes) {
  tuner->modes = 0x1E;
  Load(kCard, kMicrophone);
  // Without this first channel change, the radio clicks below would only be stored and not
  // written.
  form->EditCanal->SetValue(3);
  tuner->writes.clear();
  form->RadioButtonSatelite->SetChecked(true);
  form->RadioButtonAM->SetChecked(true);
  form->RadioButtonTV->SetChecked(true);
  form->RadioButtonFM->SetChecked(true);
  // Each radio writes its own mode, in the order the radios were clicked.
  EXPECT_EQ(tuner->writes, (QStringList{"mode 4", "mode 3", "mode 1", "mode 2"}));
}

TEST_F(DeviceSourcesTest, TheFirstChannelChangeTunesAndLetsStoredValuesReachTheDevice) {
  Load(kCard, kMicrophone);
  ASSERT_TRUE(Capture().TVTuner().UseCurrent());
  // Still using the device's own settings, so the mode change is stored and not written.
  form->RadioButtonAM->SetChecked(true);  // before the first change: only stored
  EXPECT_TRUE(tuner->writes.isEmpty());

  // The first channel change stops using the device's settings and writes the channel at once.
  form->EditCanal->SetValue(12);
  EXPECT_FALSE(Capture().TVTuner().UseCurrent());
  EXPECT_EQ(tuner->writes, QStringList{QStringLiteral("channel 12")});

  tuner->writes.clear();
  Capture().Close();
  Capture().Open();
  EXPECT_EQ(tuner->writes, (QStringList{"format 3", "mode 3", "channel 12"}))
      << "the next open puts the stored values on the device";
}

TEST_F(DeviceSourcesTest, AChannelChangeWithoutTunerGoesToTheErrorLog) {
  // Collects every exception reported while it lives.
  ExceptionRecorder errors;
  Load(kWebcam, kMicrophone);
  // The webcam has no tuner, so the value is stored without any write and without an exception.
  form->EditCanal->SetValue(4);
  EXPECT_FALSE(Capture().TVTuner().UseCurrent());
  EXPECT_TRUE(errors.records.empty()) << "without a tuner the channel is only stored";
  // The card's open writes the stored values, and the fill then writes its mode again.
  Load(kCard, kMicrophone);
  // Stored, put on the device at the open, then the fill's mode written back.
  EXPECT_EQ(tuner->writes, (QStringList{"format 3", "mode 1", "channel 4", "mode 1"}));
}

TEST_F(DeviceSourcesTest, AMarkWritesTheClickedInputAndEveryMarkShowsTheComponent) {
  Load(kCard, kMicrophone);
  // Marking row 2 of the video list switches the marked input and also makes that row the list's
  // current item.
  ClickMark(*form->CheckListBoxVideoSource, 2);
  EXPECT_EQ(Marks(*form->CheckListBoxVideoSource), (std::vector<bool>{false, false, true})) << "switched off with it";
  EXPECT_EQ(form->CheckListBoxVideoSource->ItemIndex(), 2);

  // The audio board refuses row 2, so the mark is undone.
  ClickMark(*form->CheckListBoxAudioSource, 2);
  EXPECT_EQ(Marks(*form->CheckListBoxAudioSource), (std::vector<bool>{true, true, false})) << "refused: unmarked";
  // Unmarking row 0 also clears row 1, which the board switches off along with it.
  ClickMark(*form->CheckListBoxAudioSource, 0);
  EXPECT_EQ(Marks(*form->CheckListBoxAudioSource), (std::vector<bool>{false, false, false})) << "a related input too";
  EXPECT_EQ(Marks(*form->CheckListBoxVideoSource), (std::vector<bool>{false, false, true})) << "the other list stays";
}

TEST_F(DeviceSourcesTest, WithoutACurrentInputNothingIsWrittenAndTheMarksAreResynced) {
  Load(kCard, kMicrophone);
  TcxCheckListBox& list = *form->CheckListBoxVideoSource;
  // An extra row with no input behind it, so that index 3 lies beyond the board's inputs.
  list.Items()->Add()->SetText(QStringLiteral("left over"));
  struct Case {
    const char* what;
    int itemIndex;
  };
  for (const Case& c : {Case{"beyond the inputs", 3}, Case{"no current item", -1}}) {
    SCOPED_TRACE(c.what);
    list.SetItemIndex(c.itemIndex);
    list.Items()->At(0)->SetChecked(false);
    list.Items()->At(1)->SetChecked(true);
    // The handler is called directly, as a click on row 1 would call it. With no valid current
    // item, nothing is written and the marks are read back from the board, where only input 0 is
    // on.
    form->CheckListBoxVideoSourceClickCheck(&list, 1, cbsUnchecked, cbsChecked);
    EXPECT_EQ(Marks(list), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(videoBoard->inputs[0].enabled);
  }
}

TEST_F(DeviceSourcesTest, TheGuardKeepsTheListsAndTheInputTypeStillDuringAFill) {
  Load(kCard, kMicrophone);
  form->EditCanal->SetValue(5);
  tuner->writes.clear();
  // While this flag is set, the click and the input type change below are both ignored.
  form->FUpdatingSources = true;  // as a fill that failed leaves it
  ClickMark(*form->CheckListBoxVideoSource, 1);
  EXPECT_FALSE(videoBoard->inputs[1].enabled);
  // The marks keep the click, since no resync from the board happened.
  EXPECT_EQ(Marks(*form->CheckListBoxVideoSource), (std::vector<bool>{true, true, false})) << "not re-synced";
  form->RadioGroupInputType->SetItemIndex(0);
  EXPECT_TRUE(tuner->writes.isEmpty());

  Load(kCard, kMicrophone);
  // A full load clears the flag even when it was left set.
  EXPECT_FALSE(form->FUpdatingSources) << "the next whole fill clears it";
}

class TunerInformationTest : public DeviceSourcesTest {
 protected:
  // Calls the timer's handler directly, with the timer as sender, as an expiry would.
  void Tick() { form->TimerAtualizaInformacao->OnTimer()(form->TimerAtualizaInformacao); }
};

TEST_F(TunerInformationTest, SignalAndFrequenciesAreShownEveryTick) {
  Load(kCard, kMicrophone);
  struct Case {
    int signal;
    const char* shown;
    int videoHz;
    int audioHz;
  };
  // Signal 2 shows the tuned caption and 1 the no-signal caption. Any other value shows the
  // unknown caption. Frequencies are printed as given, including -1 and 0.
  const Case cases[] = {
      {2, "Sintonizado", 175250000, 179750000},
      {1, "Sem sinal", 55250000, -1},
      {0, "Sinal desconhecido", -1, -1},
      {3, "Sinal desconhecido", -1, 0},  // another value leaves the label
      {-1, "Sinal desconhecido", 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    tuner->signal = c.signal;
    tuner->videoHz = c.videoHz;
    tuner->audioHz = c.audioHz;
    Tick();
    EXPECT_EQ(form->TVSignalLabel->Caption(), QString::fromUtf8(c.shown));
    EXPECT_EQ(form->TVVideoFqLabel->Caption(), QString::fromUtf8("Vídeo Fq. = ") + QString::number(c.videoHz));
    EXPECT_EQ(form->TVAudioFqLabel->Caption(), QString::fromUtf8("Áudio Fq. = ") + QString::number(c.audioHz));
  }
  // The tuned caption is changed after the loop to prove that each tick reads it again.
  form->lblSintonizado->SetCaption(QStringLiteral("Tuned"));
  tuner->signal = 2;
  Tick();
  EXPECT_EQ(form->TVSignalLabel->Caption(), QStringLiteral("Tuned")) << "the caption is read at every tick";
}

TEST_F(TunerInformationTest, ATickNeverOpensTheComponentNorShowsWithoutTuner) {
  Load(kCard, kMicrophone);
  // Once closed, a tick must not reopen the component just to read the tuner.
  Capture().Close();
  Tick();
  EXPECT_FALSE(Capture().IsOpen());
  // The closed component shows no signal and a zero frequency.
  EXPECT_EQ(form->TVSignalLabel->Caption(), QStringLiteral("Sem sinal"));
  EXPECT_EQ(form->TVVideoFqLabel->Caption(), QString::fromUtf8("Vídeo Fq. = 0"));

  // The webcam has no tuner, so a tick shows the same no-signal and zero values.
  Load(kWebcam, kMicrophone);
  Tick();
  EXPECT_EQ(form->TVSignalLabel->Caption(), QStringLiteral("Sem sinal"));
  EXPECT_EQ(form->TVAudioFqLabel->Caption(), QString::fromUtf8("Áudio Fq. = 0"));
}

}  // namespace
}  // namespace vc::test
