// Linked into every program of a ThreadSanitizer build. The libraries are not
// instrumented, so the sanitizer cannot see the order their locks give: a
// buffer that one GStreamer thread fills and another takes from a queue, or a
// call that a streaming thread queues for the user interface thread, looks
// like a race. These definitions stand in front of the libraries' own (the
// dynamic linker finds the program's first), call them, and tell the
// sanitizer what each handover orders.
#include <dlfcn.h>
#include <glib.h>

#include <QObject>

extern "C" {
void __tsan_acquire(void* address);
void __tsan_release(void* address);
}

namespace {

template <typename Function>
Function GLibs(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

template <typename Lock>
void Acquired(Lock* lock) {
  __tsan_acquire(lock);
}

template <typename Lock>
void Releasing(Lock* lock) {
  __tsan_release(lock);
}

}  // namespace

#define VC_LOCK(name, Lock)                                                       \
  extern "C" void name(Lock* lock) {                                              \
    static const auto real = GLibs<void (*)(Lock*)>(#name);                       \
    real(lock);                                                                   \
    Acquired(lock);                                                               \
  }
#define VC_TRYLOCK(name, Lock)                                                    \
  extern "C" gboolean name(Lock* lock) {                                          \
    static const auto real = GLibs<gboolean (*)(Lock*)>(#name);                   \
    const gboolean locked = real(lock);                                           \
    if (locked) Acquired(lock);                                                   \
    return locked;                                                                \
  }
#define VC_UNLOCK(name, Lock)                                                     \
  extern "C" void name(Lock* lock) {                                              \
    static const auto real = GLibs<void (*)(Lock*)>(#name);                       \
    Releasing(lock);                                                              \
    real(lock);                                                                   \
  }

VC_LOCK(g_mutex_lock, GMutex)
VC_TRYLOCK(g_mutex_trylock, GMutex)
VC_UNLOCK(g_mutex_unlock, GMutex)
VC_LOCK(g_rec_mutex_lock, GRecMutex)
VC_TRYLOCK(g_rec_mutex_trylock, GRecMutex)
VC_UNLOCK(g_rec_mutex_unlock, GRecMutex)
VC_LOCK(g_rw_lock_writer_lock, GRWLock)
VC_TRYLOCK(g_rw_lock_writer_trylock, GRWLock)
VC_UNLOCK(g_rw_lock_writer_unlock, GRWLock)
VC_LOCK(g_rw_lock_reader_lock, GRWLock)
VC_TRYLOCK(g_rw_lock_reader_trylock, GRWLock)
VC_UNLOCK(g_rw_lock_reader_unlock, GRWLock)

// A wait lets go of the mutex and takes it again.
extern "C" void g_cond_wait(GCond* condition, GMutex* mutex) {
  static const auto real = GLibs<void (*)(GCond*, GMutex*)>("g_cond_wait");
  Releasing(mutex);
  real(condition, mutex);
  Acquired(mutex);
}

extern "C" gboolean g_cond_wait_until(GCond* condition, GMutex* mutex, gint64 endTime) {
  static const auto real = GLibs<gboolean (*)(GCond*, GMutex*, gint64)>("g_cond_wait_until");
  Releasing(mutex);
  const gboolean signalled = real(condition, mutex, endTime);
  Acquired(mutex);
  return signalled;
}

namespace {

// A queued call as the receiving thread runs it: what the posting thread did
// before it queued the call comes before the call.
class OrderedSlot : public QtPrivate::QSlotObjectBase {
 public:
  explicit OrderedSlot(QtPrivate::QSlotObjectBase* slot) : QSlotObjectBase(&Impl), slot_(slot) { Releasing(this); }

 private:
  static void Impl(int which, QSlotObjectBase* self, QObject* receiver, void** arguments, bool* result) {
    auto* ordered = static_cast<OrderedSlot*>(self);
    Acquired(ordered);
    switch (which) {
      case Call:
        ordered->slot_->call(receiver, arguments);
        break;
      case Compare:
        *result = ordered->slot_->compare(arguments);
        break;
      case Destroy:
        ordered->slot_->destroyIfLastRef();
        delete ordered;
        break;
    }
  }

  QtPrivate::QSlotObjectBase* slot_;
};

}  // namespace

// What QMetaObject::invokeMethod with a function comes to.
bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* result) {
  using Real = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
  static const auto real = reinterpret_cast<Real>(
      dlvsym(RTLD_NEXT, "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv",
             "Qt_6"));
  return real(object, new OrderedSlot(slot), type, result);
}
