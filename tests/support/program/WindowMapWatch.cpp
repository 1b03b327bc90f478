/*
 * Connects to an X server and asks its root window for substructure notifications, then polls the
 * connection until a map notification arrives or the deadline passes. The constructor has to run
 * before the watched program starts, because only events after the mask is set reach this client.
 */
#include "support/program/WindowMapWatch.h"

#include <sys/select.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <stdexcept>

namespace vc::test {

WindowMapWatch::WindowMapWatch(const std::string& display) {
  connection_ = xcb_connect(display.c_str(), nullptr);
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    throw std::runtime_error("cannot connect to " + display);
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_request_check(connection_, xcb_change_window_attributes_checked(connection_, root, XCB_CW_EVENT_MASK, &mask));
}

WindowMapWatch::~WindowMapWatch() { xcb_disconnect(connection_); }

bool WindowMapWatch::WaitForMap(std::chrono::steady_clock::time_point deadline) {
  const int fd = xcb_get_file_descriptor(connection_);
  while (std::chrono::steady_clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      // The top bit of response_type marks events sent with SendEvent, so masking it lets those
      // count as well.
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return true;
    }
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fd, &set);
    // Waits at most 10 ms for the socket, so the deadline is checked at least that often.
    timeval wait{0, 10000};
    select(fd + 1, &set, nullptr, nullptr, &wait);
  }
  return false;
}

}  // namespace vc::test
