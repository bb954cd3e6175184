// Writes the three pictures, the icon and both glyphs as PNG files, for looking at them.
//   assets_dump OUTDIR

#include "assets/pictures.h"

#include <QDir>

#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    // Exit status 2 marks a wrong argument count, kept apart from 1, which marks a directory or
    // file that could not be written.
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // mkpath(".") creates the directory and any missing parents, and it also succeeds when the
  // directory already exists.
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  struct Output {
    const char* file;
    QImage (*make)();
  };
  const Output outputs[] = {
      {"coaxial.png", assets::CoaxialPicture},
      {"symmetric.png", assets::SymmetricPicture},
      {"single_wire.png", assets::SingleWirePicture},
      {"mainicon.png", assets::MainIcon},
      {"ok_glyph.png", assets::OkGlyph},
      {"abort_glyph.png", assets::AbortGlyph},
  };
  int status = 0;
  for (const Output& o : outputs) {
    const QString path = out.filePath(QString::fromLatin1(o.file));
    // A failed save does not stop the loop: the remaining files are still written, and the program
    // exits with 1.
    if (!o.make().save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      status = 1;
    }
  }
  return status;
}
