#pragma once
// The encoder document for the file list (source kind "A"): one source group
// per row, in table order, each rolling over to the next.
#include "console/EncoderDocumentInputs.h"
#include "platform/core/Text.h"

namespace vc::console {

// Walk the table from its first row to its end, leaving it on the last row.
AnsiString BuildFileConfig109(const StationFields& station, FileListWalk& files);
AnsiString BuildFileConfig148(const StationFields& station, FileListWalk& files);
AnsiString BuildFileConfig282(const StationFields& station, FileListWalk& files);

// One row's source group, ending with its </SourceGroup> and no line break;
// the same text at every profile.
AnsiString BuildFileSourceGroup109(const UnicodeString& groupName, const UnicodeString& path);
AnsiString BuildFileSourceGroup148(const UnicodeString& groupName, const UnicodeString& path);
AnsiString BuildFileSourceGroup282(const UnicodeString& groupName, const UnicodeString& path);

}  // namespace vc::console
