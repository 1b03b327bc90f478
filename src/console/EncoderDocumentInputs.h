#pragma once
// What the encoder document builders read of the main window, each read at the
// moment of building. The main window implements these; the builders need no
// window of their own.
#include <cstdint>

#include "platform/core/Text.h"

namespace vc::console {

// The account settings that every document reads.
class StationFields {
 public:
  virtual ~StationFields() = default;
  virtual UnicodeString StationName() const = 0;  // sNome: the source group's name (stem)
  virtual UnicodeString UserName() const = 0;     // sUsuario: the publishing point
};

// What the capture-device source reads.
class DeviceSourceFields {
 public:
  virtual ~DeviceSourceFields() = default;
  virtual UnicodeString VideoDevice() const = 0;     // sVideoDevice
  virtual UnicodeString AudioDevice() const = 0;     // sAudioDevice
  virtual std::int32_t TunerChannel() const = 0;     // iCanal
  virtual std::int32_t TunerInputType() const = 0;   // iTipoEntrada: 0 cable, 1 antenna
  // The caption of lblEmBranco: a device equal to it is no device.
  virtual UnicodeString BlankDeviceCaption() const = 0;
};

// The tuner presence query of the capture component PlayerCapturaVideo: whether
// its video device has a TV tuner. Asking may open the component.
class TunerPresence {
 public:
  virtual ~TunerPresence() = default;
  virtual bool HasTVTuner() = 0;
};

// The file list table cdsArquivos, walked on its own current row: a build moves
// it to the first row and on with Next() until Eof(), so afterwards the current
// row is the last row (Next() on the last row sets Eof and stays there).
class FileListWalk {
 public:
  virtual ~FileListWalk() = default;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool Eof() const = 0;
  virtual UnicodeString Endereco() const = 0;  // the current row's path; empty when it has none
};

}  // namespace vc::console
