// Writes the program's icon in the forms a desktop installation needs:
//   icon_export png SIZE FILE   the icon enlarged to SIZE x SIZE (a whole multiple of 32), as PNG
//   icon_export ico FILE        the icon as a Windows .ico, for the program file's resources

#include "assets/pictures.h"
#include "ico_file.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

int Usage(const char* program) {
  std::fprintf(stderr, "usage: %s png SIZE FILE | %s ico FILE\n", program, program);
  return 2;
}

int Fail(const QString& message) {
  std::fprintf(stderr, "icon_export: %s\n", qPrintable(message));
  return 1;
}

int WritePng(const QImage& icon, int size, const QString& path) {
  if (size < icon.width() || size % icon.width() != 0)
    return Fail(QStringLiteral("%1 is not a whole multiple of %2").arg(size).arg(icon.width()));
  // The icon is pixel art: each pixel becomes a sharp square block, never a blend of neighbours.
  const QImage enlarged = icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!enlarged.save(path, "PNG")) return Fail(QStringLiteral("cannot write %1").arg(path));
  return 0;
}

int WriteIco(const QImage& icon, const QString& path) {
  QString error;
  const QByteArray bytes = packaging::SixteenColourIco(icon, &error);
  if (bytes.isEmpty()) return Fail(error);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    return Fail(QStringLiteral("cannot write %1").arg(path));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QImage icon = assets::MainIcon();
  if (icon.isNull()) return Fail(QStringLiteral("the icon resource is missing"));

  if (argc == 4 && std::strcmp(argv[1], "png") == 0) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    if (!ok) return Usage(argv[0]);
    return WritePng(icon, size, QString::fromLocal8Bit(argv[3]));
  }
  if (argc == 3 && std::strcmp(argv[1], "ico") == 0)
    return WriteIco(icon, QString::fromLocal8Bit(argv[2]));
  return Usage(argv[0]);
}
