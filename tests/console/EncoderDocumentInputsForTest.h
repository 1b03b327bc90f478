#pragma once
// What the encoder document builders read, held as plain values for tests.
#include <QFile>
#include <QStringList>
#include <string>
#include <vector>

#include "console/EncoderDocumentInputs.h"

namespace vc::test {

struct StationValues : console::StationFields {
  QString nome = QStringLiteral("Radio Exemplo");
  QString usuario = QStringLiteral("radioexemplo");
  QString StationName() const override { return nome; }
  QString UserName() const override { return usuario; }
};

struct DeviceValues : console::DeviceSourceFields {
  QString videoDevice = QStringLiteral("Placa de Captura");
  QString audioDevice = QStringLiteral("Microfone");
  std::int32_t canal = 7;
  std::int32_t tipoEntrada = 1;
  QString emBranco = QStringLiteral("Em branco");
  QString VideoDevice() const override { return videoDevice; }
  QString AudioDevice() const override { return audioDevice; }
  std::int32_t TunerChannel() const override { return canal; }
  std::int32_t TunerInputType() const override { return tipoEntrada; }
  QString BlankDeviceCaption() const override { return emBranco; }
};

// Stands in for a capture card's TV tuner, which these machines lack.
struct FakeTunerPresence : console::TunerPresence {
  bool present = true;
  int asked = 0;
  bool HasTVTuner() override {
    ++asked;
    return present;
  }
};

// The file list table's cursor over rows of paths: Next() on the last row sets
// Eof and stays on that row, as the in-memory table does.
class FileRows : public console::FileListWalk {
 public:
  explicit FileRows(QStringList paths) : paths_(std::move(paths)) {}
  void First() override {
    row_ = 0;
    eof_ = paths_.isEmpty();
  }
  void Next() override {
    if (row_ + 1 < paths_.size()) ++row_;
    else eof_ = true;
  }
  bool Eof() const override { return eof_; }
  QString Endereco() const override { return paths_.value(row_); }
  void MoveTo(qsizetype row) { row_ = row; eof_ = false; }
  qsizetype CurrentRow() const { return row_; }

 private:
  QStringList paths_;
  qsizetype row_ = 0;
  bool eof_ = false;
};

// The hand-written expected document of that name, byte for byte.
inline std::string Golden(const char* name) {
  QFile file(QStringLiteral(VC_GOLDEN_FOLDER) + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) return "missing golden file " + std::string(name);
  return file.readAll().toStdString();
}

// `text` with every `from` replaced by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace vc::test
