#pragma once
// Lays the resources of a language file out and writes them as a resource
// script for windres: every body as 16-bit words, little-endian.
#include <QByteArray>

#include "LanguageSource.h"

namespace lcfgen {

QByteArray HeaderBody(const LanguageSource& source);
QByteArray StringBody(const LanguageSource& source, const StringEntry& entry);
QByteArray ClassBody(const ClassEntry& entry);

// The whole resource script.
QByteArray RcScript(const LanguageSource& source);

}  // namespace lcfgen
