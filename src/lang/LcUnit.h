#pragma once
// The interface language runtime: loads a language from a compiled language
// file, answers the program's resource strings from it while it is loaded, and
// translates the texts of a window's components.
#include <memory>

#include "lang/Lcf.h"
#include "platform/core/Text.h"
#include "platform/locale/LocaleCodePages.h"
#include "platform/resource/ResourceString.h"

namespace vc::lang {

// Makes the language `locale` of the file the current one. -1: the file cannot
// be used; 0: it does not hold the locale; 1: loaded. Before the new file is
// opened the current language is unloaded, so after -1 or 0 none is loaded.
// `enumProc` (may be null) is called with each locale id of the file first.
int LcLoadLanguage(const UnicodeString& fileName, platform::LCID locale, LcEnumProc enumProc, void* data);

// Applies the current language's property translations to the window; false
// when no language is loaded or the window's own class has no translations.
// Raises the platform's errors for a bad index (EConvertError), an item of
// something that is no collection (EInvalidCast) or out of range (EListError).
bool LcTranslateForm(platform::TComponent* form);

// Answers a resource string from the current language, else from the
// program's own string table. Reached through the loader hook only.
void LcLoadResString(const platform::ResStringRec* rec, AnsiString& text);

// The current language object; null while no language is loaded. A reader on
// any thread keeps the object alive for as long as it holds the pointer.
std::shared_ptr<TLcf> CurrentLcf();
// No language is current any more, if `lcf` was the current one.
void ClearCurrentLcf(const TLcf* lcf);

// Unloads the current language; runs by itself when the program ends.
void LcUnitFinalization();

}  // namespace vc::lang
