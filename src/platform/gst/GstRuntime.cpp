/*
 * Thin wrappers over GStreamer that initialise the library on first use and turn failures into
 * EMediaError. Each builder calls EnsureInitialized, so callers need no call order of their own.
 * InitializeInBackground only moves that first, slow call onto the media worker.
 */
#include "platform/gst/GstRuntime.h"

#include <mutex>

#include "platform/gst/MediaError.h"
#include "platform/gst/MediaWorker.h"

namespace vc::platform::gst {

void EnsureInitialized() {
  static std::once_flag once;
  // call_once makes concurrent first callers wait for the single gst_init.
  std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

void InitializeInBackground() { MediaWorker::Shared().Post(EnsureInitialized); }

GstElement* MakeElement(const char* factory, const char* name) {
  EnsureInitialized();
  GstElement* element = gst_element_factory_make(factory, name);
  if (element == nullptr)
    throw EMediaError(QStringLiteral("The media element \"%1\" is not installed.").arg(QLatin1String(factory)));
  return element;
}

namespace {
// Builds with `parse` and turns a parse error into EMediaError.
template <class Parse>
GstElement* Build(const UnicodeString& description, Parse parse) {
  EnsureInitialized();
  GError* error = nullptr;
  GstElement* element = parse(description.toUtf8().constData(), &error);
  // A parse can return an element and an error together; the element is then released and only the
  // error is reported.
  if (error != nullptr) {
    const UnicodeString reason = QString::fromUtf8(error->message);
    g_error_free(error);
    if (element != nullptr) gst_object_unref(element);
    throw EMediaError(QStringLiteral("Cannot build the media chain \"%1\": %2").arg(description, reason));
  }
  return element;
}
}  // namespace

GstElement* MakeBin(const UnicodeString& description) {
  return Build(description, [](const char* text, GError** error) {
    // TRUE asks for ghost pads on the bin's unlinked pads.
    return gst_parse_bin_from_description(text, TRUE, error);
  });
}

GstElement* MakePipeline(const UnicodeString& description) {
  return Build(description, [](const char* text, GError** error) { return gst_parse_launch(text, error); });
}

void SetBusSyncHandler(GstElement* pipeline, GstBusSyncHandler handler, gpointer data, GDestroyNotify notify) {
  GstBus* bus = gst_element_get_bus(pipeline);
  gst_bus_set_sync_handler(bus, handler, data, notify);
  // gst_element_get_bus returns a reference of its own, released once the handler is set.
  gst_object_unref(bus);
}

UnicodeString MessageText(GstMessage* message) {
  GError* error = nullptr;
  gchar* debug = nullptr;
  if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_WARNING)
    gst_message_parse_warning(message, &error, &debug);
  else
    gst_message_parse_error(message, &error, &debug);
  const UnicodeString source =
      GST_MESSAGE_SRC(message) != nullptr ? QString::fromUtf8(GST_OBJECT_NAME(GST_MESSAGE_SRC(message))) : QString();
  const UnicodeString text = error != nullptr ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
  if (error != nullptr) g_error_free(error);
  g_free(debug);
  // A message from element src1 with text X reads "X (src1)"; without a source name only the text
  // remains.
  return source.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, source);
}

}  // namespace vc::platform::gst
