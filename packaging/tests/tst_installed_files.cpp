// What `cmake --install` puts under its prefix: exactly the program and its desktop files, the
// theme icons as sharp enlargements of the drawn icon, and names that point at one another.
// The prefix comes in FIDERON_INSTALLED_PREFIX (installed_files.cmake sets it).

#include "assets/pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

QString Prefix() { return qEnvironmentVariable("FIDERON_INSTALLED_PREFIX"); }

// The value of `key` in the [Desktop Entry] group of a desktop file.
QString DesktopEntryValue(const QString& path, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  bool inEntry = false;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith(QLatin1Char('[')))
      inEntry = line == QLatin1String("[Desktop Entry]");
    else if (inEntry && line.startsWith(key + QLatin1Char('=')))
      return line.mid(key.size() + 1);
  }
  return {};
}

// The text of the first element `name` in an XML file.
QString XmlElementText(const QString& path, const QString& name) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
      return xml.readElementText();
  return {};
}

}  // namespace

class TestInstalledFiles : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(!Prefix().isEmpty(), "FIDERON_INSTALLED_PREFIX is not set"); }

  // Nothing missing, and nothing else: no libraries, tools or tests leak into the package.
  void installsExactlyTheseFiles() {
    const QStringList expected = {
        QStringLiteral("bin/fideron2"),
        QStringLiteral("share/applications/fideron2.desktop"),
        QStringLiteral("share/icons/hicolor/128x128/apps/fideron2.png"),
        QStringLiteral("share/icons/hicolor/256x256/apps/fideron2.png"),
        QStringLiteral("share/icons/hicolor/32x32/apps/fideron2.png"),
        QStringLiteral("share/icons/hicolor/64x64/apps/fideron2.png"),
        QStringLiteral("share/metainfo/fideron2.metainfo.xml"),
    };
    const QDir prefix(Prefix());
    QStringList found;
    QDirIterator it(Prefix(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) found << prefix.relativeFilePath(it.next());
    found.sort();
    QCOMPARE(found, expected);
    QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("bin/fideron2"))).isExecutable());
  }

  void themeIconsAreSharpEnlargements_data() {
    QTest::addColumn<int>("size");
    for (int size : {32, 64, 128, 256})
      QTest::newRow(qPrintable(QStringLiteral("%1x%1").arg(size))) << size;
  }
  // Each icon pixel becomes one square block of its own colour; the 32 x 32 file is the icon itself.
  void themeIconsAreSharpEnlargements() {
    QFETCH(int, size);
    const QString path = QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/fideron2.png").arg(Prefix()).arg(size);
    const QImage png(path);
    QVERIFY2(!png.isNull(), qPrintable(path));
    QCOMPARE(png.size(), QSize(size, size));

    const QImage icon = assets::MainIcon();
    const int block = size / icon.width();
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        if (png.pixel(x, y) != icon.pixel(x / block, y / block))
          QFAIL(qPrintable(QStringLiteral("(%1, %2) is #%3, icon pixel (%4, %5) is #%6")
                               .arg(x).arg(y).arg(png.pixel(x, y), 8, 16, QLatin1Char('0'))
                               .arg(x / block).arg(y / block)
                               .arg(icon.pixel(x / block, y / block), 8, 16, QLatin1Char('0'))));
  }

  void namesPointAtInstalledFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    const QString desktop = Prefix() + QStringLiteral("/share/applications/fideron2.desktop");
    const QString metainfo = Prefix() + QStringLiteral("/share/metainfo/fideron2.metainfo.xml");
    QTest::newRow("desktop Exec") << DesktopEntryValue(desktop, QStringLiteral("Exec"))
                                  << QStringLiteral("bin/%1");
    QTest::newRow("desktop Icon") << DesktopEntryValue(desktop, QStringLiteral("Icon"))
                                  << QStringLiteral("share/icons/hicolor/32x32/apps/%1.png");
    QTest::newRow("metainfo launchable") << XmlElementText(metainfo, QStringLiteral("launchable"))
                                         << QStringLiteral("share/applications/%1");
    QTest::newRow("metainfo binary") << XmlElementText(metainfo, QStringLiteral("binary"))
                                     << QStringLiteral("bin/%1");
  }
  // A renamed file must take the names that refer to it along.
  void namesPointAtInstalledFiles() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QVERIFY(!name.isEmpty());
    const QString path = QDir(Prefix()).filePath(file.arg(name));
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
  }
};

QTEST_GUILESS_MAIN(TestInstalledFiles)
#include "tst_installed_files.moc"
