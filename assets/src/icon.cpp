#include "assets/pictures.h"

// The resource's registration function lives in an object file of its own; naming it here keeps
// the icon available whichever way the program is linked. It must be called from the global
// namespace.
static void RegisterIconResource() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(mainicon);
    return true;
  }();
  (void)registered;
}

namespace assets {

QImage MainIcon() {
  RegisterIconResource();
  // Named as a pixel map, so that start-up does not load every image plugin to guess the format.
  return QImage(QStringLiteral(":/MAINICON"), "XPM").convertToFormat(QImage::Format_RGB32);
}

}  // namespace assets
