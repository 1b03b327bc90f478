#pragma once
// The pieces that the encoder documents of every source kind share: the head,
// the audio device source, the tail that closes a source group, and the
// broadcast target with the encoding profile and the user data that end them.
#include <string_view>

#include "console/EncoderDocumentProfile.h"
#include "console/EncoderDocumentText.h"

namespace vc::console {

// The root's Name: devices and files share one, the screen has its own.
inline constexpr std::string_view kSourceEncoderName = "WMEncoder19915";
inline constexpr std::string_view kScreenEncoderName = "WMEncoder25201";

// From the declaration to the <SourceGroups > line.
void WriteHead(EncoderDocumentText& doc, std::string_view encoderName);

// A source group's start tag with its name and nothing else.
void WriteSourceGroupStart(EncoderDocumentText& doc, const UnicodeString& name);

// An audio source of the "device" scheme, record values included.
void WriteAudioDeviceSource(EncoderDocumentText& doc, const UnicodeString& device);

// The record values of a device source and the end of its source.
void WriteDeviceRecordValues(EncoderDocumentText& doc);

enum class GroupEnd { AfterEmptyLine, Directly };

// The encoding profile and crop values of a source group, then its end tag,
// which is left open: the caller ends that line.
void WriteGroupTail(EncoderDocumentText& doc, GroupEnd end);

// From </SourceGroups> to the end of the document, which has no line break.
void WriteBroadcastAndProfile(EncoderDocumentText& doc, const UnicodeString& publishingPoint,
                              const EncoderDocumentProfile& profile, bool targetTopBlank);

}  // namespace vc::console
