/*
 * Lists PulseAudio's capture sources over one short-lived SoundServerConnection. It first asks for
 * the server's default source name, then for the source list, then marks the source whose name
 * equals the default and reverses the list. Any EMediaError on the way gives an empty list.
 */
#include "platform/capture/SoundServerSources.h"

#include <algorithm>

#include "platform/capture/SoundServerConnection.h"
#include "platform/gst/MediaError.h"

namespace vc::platform {
namespace {

void TakeDefaultSource(pa_context*, const pa_server_info* info, void* data) {
  if (info != nullptr && info->default_source_name != nullptr)
    *static_cast<std::string*>(data) = info->default_source_name;
}

void TakeSource(pa_context*, const pa_source_info* info, int endOfList, void* data) {
  // PulseAudio calls this once per source and once more with endOfList set and no info; that last
  // call adds nothing.
  if (endOfList != 0 || info == nullptr) return;
  const char* description = info->description != nullptr ? info->description : info->name;
  // A source without a description is shown by its server name; a missing "sysfs.path" property
  // gives an empty string.
  static_cast<std::vector<SoundServerSource>*>(data)->push_back(
      {info->name, QString::fromUtf8(description), false, info->monitor_of_sink != PA_INVALID_INDEX,
       QString::fromUtf8(pa_proplist_gets(info->proplist, "sysfs.path"))});
}

}  // namespace

std::vector<SoundServerSource> ListSoundServerSources() {
  std::vector<SoundServerSource> sources;
  try {
    SoundServerConnection connection;
    std::string defaultSource;
    connection.Wait(pa_context_get_server_info(connection.Context(), TakeDefaultSource, &defaultSource),
                    "ask the defaults of");
    connection.Wait(pa_context_get_source_info_list(connection.Context(), TakeSource, &sources), "list the sources of");
    for (SoundServerSource& source : sources) source.isDefault = source.name == defaultSource;
  } catch (const EMediaError&) {
    return {};
  }
  std::reverse(sources.begin(), sources.end());
  return sources;
}

}  // namespace vc::platform
