#include "platform/encoder/GstElements.h"

#include "platform/encoder/EOleException.h"

namespace vc::platform {

GstElement* MakeElement(const char* factory) {
  GstElement* element = gst_element_factory_make(factory, nullptr);
  if (!element) throw EOleException(std::string("The GStreamer element \"") + factory + "\" is not installed.");
  return element;
}

GstElement* MakeCapsFilter(const std::string& caps) {
  GstElement* filter = MakeElement("capsfilter");
  GstCaps* parsed = gst_caps_from_string(caps.c_str());
  g_object_set(filter, "caps", parsed, nullptr);
  gst_caps_unref(parsed);
  return filter;
}

void AddAndLink(GstBin* bin, std::initializer_list<GstElement*> chain) {
  for (GstElement* element : chain) gst_bin_add(bin, element);  // the bin owns them all, even on failure
  GstElement* previous = nullptr;
  for (GstElement* element : chain) {
    if (previous && !gst_element_link(previous, element)) {
      gchar* from = gst_element_get_name(previous);
      gchar* to = gst_element_get_name(element);
      std::string text = std::string("The media formats of ") + from + " and " + to + " do not fit together.";
      g_free(from);
      g_free(to);
      throw EOleException(text);
    }
    previous = element;
  }
}

GstElement* MakeSinkBin(std::initializer_list<GstElement*> chain) {
  GstElement* bin = gst_bin_new(nullptr);
  AddAndLink(GST_BIN(bin), chain);
  GstPad* pad = gst_element_get_static_pad(*chain.begin(), "sink");
  gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
  gst_object_unref(pad);
  return bin;
}

std::string ErrorText(GstMessage* message) {
  GError* error = nullptr;
  gst_message_parse_error(message, &error, nullptr);
  gchar* source = gst_object_get_name(GST_MESSAGE_SRC(message));
  std::string text = std::string(error ? error->message : "unknown error") + " (" + (source ? source : "?") + ")";
  g_free(source);
  if (error) g_error_free(error);
  return text;
}

}  // namespace vc::platform
