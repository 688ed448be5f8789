// SPDX-License-Identifier: MIT
//
// The games' icons: every icon the collection ships, drawn at the sizes a menu, a tile and a
// software centre show it at, by Qt as the launcher draws it and by librsvg as desktops draw
// it; and how the launcher reads a game's icon that is missing, broken, or shown on a screen
// of any scale.

#include "fixture.h"
#include "orrimo_launcher/app.h"
#include "orrimo_launcher/game_icon.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using orrimo_launcher::app::game_icon;

namespace {

QString sourceRoot() {
    return QStringLiteral(ORRIMO_SOURCE_ROOT);
}

QStringList catalogueIds() {
    QFile file(sourceRoot() + "/games.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    const QJsonArray games = QJsonDocument::fromJson(file.readAll()).object()["games"].toArray();
    for (const auto& game : games)
        ids << game.toObject()["id"].toString();
    return ids;
}

QString shippedIcon(const QString& id) {
    return sourceRoot() + "/games/" + id + "/" + orrimo_launcher::app::ICON_FILE;
}

// The icon as a desktop draws it from the hicolor theme.
QImage rsvgRendering(const QString& path, int size) {
    const QString program = QStandardPaths::findExecutable("rsvg-convert");
    if (program.isEmpty())
        return {};
    QProcess rsvg;
    rsvg.start(program, {"--width", QString::number(size), "--height", QString::number(size),
                         "--format", "png", path});
    if (!rsvg.waitForFinished(fixture::LONG_WAIT) || rsvg.exitCode() != 0)
        return {};
    return QImage::fromData(rsvg.readAllStandardOutput(), "PNG");
}

QImage qtRendering(const QString& path, int size) {
    return game_icon(path).pixmap(QSize(size, size), 1.0).toImage();
}

// Whether an image shows a picture: most of it covered, in several colours.
QString emptiness(const QImage& rendered) {
    const QImage image = rendered.convertToFormat(QImage::Format_ARGB32);
    qsizetype covered = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128)
                continue;
            ++covered;
            // Shades that differ only by smoothing count as one colour.
            colours.insert(qRgb(qRed(pixel) & 0xc0, qGreen(pixel) & 0xc0, qBlue(pixel) & 0xc0));
        }
    if (covered * 2 < qsizetype(image.width()) * image.height())
        return QString("only %1 of %2 pixels covered")
            .arg(covered)
            .arg(image.width() * image.height());
    if (colours.size() < 3)
        return QString("only %1 colours").arg(colours.size());
    return {};
}

// The mean difference of two images of one size, per channel, premultiplied.
double difference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * left.width() * left.height());
}

// Left half black, right half white: a hard edge down the middle at any size.
const QByteArray HALVES = "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'"
                          " viewBox='0 0 48 48'><rect width='24' height='48' fill='#000'/>"
                          "<rect x='24' width='24' height='48' fill='#fff'/></svg>";

const QByteArray COLOURED = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'"
                            " viewBox='0 0 16 16'><rect width='16' height='16' fill='#e23b32'/>"
                            "<circle cx='8' cy='8' r='4' fill='#2456b8'/></svg>";

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

  private slots:
    void everyGameShipsAnIcon();
    void shippedIconDraws_data();
    void shippedIconDraws();
    void renderersAgree_data();
    void renderersAgree();
    void shippedIconIsPlain_data();
    void shippedIconIsPlain();
    void unusableFileGivesNoIcon_data();
    void unusableFileGivesNoIcon();
    void readersComplaintsAreKeptQuiet();
    void sharpAtEveryScale_data();
    void sharpAtEveryScale();
    void disabledIsGreyedAsQtGreys();
    void copyDrawsAsTheOriginal();
};

void TestIcons::everyGameShipsAnIcon() {
    const QStringList ids = catalogueIds();
    QVERIFY(!ids.isEmpty());
    for (const QString& id : ids)
        QVERIFY2(QFile::exists(shippedIcon(id)), qPrintable(shippedIcon(id) + " is missing"));
}

void TestIcons::shippedIconDraws_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("rsvg");
    for (const QString& id : catalogueIds())
        for (int size : {16, 48, 256})
            for (bool rsvg : {false, true})
                QTest::addRow("%s %d %s", qPrintable(id), size, rsvg ? "rsvg" : "qt")
                    << shippedIcon(id) << size << rsvg;
}

void TestIcons::shippedIconDraws() {
    QFETCH(QString, path);
    QFETCH(int, size);
    QFETCH(bool, rsvg);
    const QImage image = rsvg ? rsvgRendering(path, size) : qtRendering(path, size);
    QVERIFY2(!image.isNull(), "not drawn at all");
    QCOMPARE(image.size(), QSize(size, size));
    const QString empty = emptiness(image);
    QVERIFY2(empty.isEmpty(), qPrintable(empty));
}

// What one renderer leaves out or draws otherwise, the other shows.
void TestIcons::renderersAgree_data() {
    QTest::addColumn<QString>("path");
    for (const QString& id : catalogueIds())
        QTest::newRow(qPrintable(id)) << shippedIcon(id);
}

void TestIcons::renderersAgree() {
    QFETCH(QString, path);
    const QImage qt = qtRendering(path, 48);
    const QImage rsvg = rsvgRendering(path, 48);
    QVERIFY(!qt.isNull());
    QVERIFY(!rsvg.isNull());
    QVERIFY2(difference(qt, rsvg) < 4, qPrintable(QString::number(difference(qt, rsvg))));
}

// Scalable, square, and self-contained: nothing fetched, no font needed.
void TestIcons::shippedIconIsPlain_data() {
    renderersAgree_data();
}

void TestIcons::shippedIconIsPlain() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    const QSet<QString> banned{"text",   "tspan",         "textPath", "font", "image",
                               "script", "foreignObject", "style",    "use"};
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (root) {
            QCOMPARE(name, QString("svg"));
            const QStringList box = xml.attributes().value("viewBox").toString().split(u' ');
            QCOMPARE(box.size(), 4);
            QCOMPARE(box[2], box[3]);
            root = false;
        }
        QVERIFY2(!banned.contains(name), qPrintable("<" + name + ">"));
        for (const auto& attribute : xml.attributes()) {
            const QString value = attribute.value().toString();
            QVERIFY2(!attribute.name().endsWith(QLatin1String("href")),
                     qPrintable(attribute.qualifiedName().toString()));
            QVERIFY2(!value.contains("url(") || value.contains("url(#"), qPrintable(value));
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(!root);
}

void TestIcons::unusableFileGivesNoIcon_data() {
    QTest::addColumn<QString>("what"); // at the icon's name: "nothing", a "directory", a "file"
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("nothingToRead"); // told at once, without reading the file
    QTest::newRow("missing") << "nothing" << QByteArray() << true;
    QTest::newRow("directory") << "directory" << QByteArray() << true;
    QTest::newRow("empty") << "file" << QByteArray("") << true;
    QTest::newRow("not xml") << "file" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false;
    QTest::newRow("cut short") << "file" << HALVES.left(HALVES.size() / 2) << false;
    QTest::newRow("xml, not svg") << "file" << QByteArray("<html><body>icon</body></html>")
                                  << false;
    QTest::newRow("no size")
        << "file" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='0' height='0'/>")
        << false;
    QTest::newRow("no size of its own")
        << "file" << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'></svg>") << false;
}

// Where there is nothing to read the icon is null; a file that is no drawing is found out by
// the first drawing, told once, and then draws as nothing at every size, mode and scale, in a
// copy too. Nothing is said about it.
void TestIcons::unusableFileGivesNoIcon() {
    QFETCH(QString, what);
    QFETCH(QByteArray, content);
    QFETCH(bool, nothingToRead);
    QTemporaryDir dir;
    const QString path = dir.filePath("icon.svg");
    if (what == "directory")
        QVERIFY(QDir().mkpath(path));
    else if (what == "file")
        fixture::writeFile(path, content);
    QTest::failOnWarning(QRegularExpression(".*"));
    int told = 0;
    const QIcon icon = game_icon(path, [&told] { ++told; });
    QCOMPARE(icon.isNull(), nothingToRead);
    if (nothingToRead)
        return;
    QCOMPARE(told, 0);
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
        for (const qreal scale : {1.0, 2.0})
            for (const int size : {16, 48})
                QVERIFY(icon.pixmap(QSize(size, size), scale, mode).isNull());
    QCOMPARE(told, 1);
    QIcon copy = icon;
    copy.detach();
    QVERIFY(copy.pixmap(QSize(48, 48), 1.0).isNull());
    QCOMPARE(told, 1);
}

// A drawing with a fault the reader complains about is still drawn, and nothing is said.
void TestIcons::readersComplaintsAreKeptQuiet() {
    QTemporaryDir dir;
    fixture::writeFile(dir.filePath("icon.svg"),
                       "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                       "<rect width='16' height='16' fill='#2456b8'/>"
                       "<circle cx='8' cy='8' r='4' fill='url(#nowhere)' stroke='#000'/></svg>");
    QTest::failOnWarning(QRegularExpression(".*"));
    const QIcon icon = game_icon(dir.filePath("icon.svg"));
    QVERIFY(!icon.isNull());
    QVERIFY(!icon.pixmap(QSize(48, 48), 2.0).isNull());
}

// At each scale the icon is drawn for the screen's pixels, not enlarged from a smaller
// drawing: the hard edge down the middle stays hard.
void TestIcons::sharpAtEveryScale_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

void TestIcons::sharpAtEveryScale() {
    QFETCH(qreal, scale);
    QTemporaryDir dir;
    fixture::writeFile(dir.filePath("icon.svg"), HALVES);
    const QIcon icon = game_icon(dir.filePath("icon.svg"));
    QVERIFY(!icon.isNull());
    const QSize logical(orrimo_launcher::app::ICON_SIZE, orrimo_launcher::app::ICON_SIZE);
    const QPixmap pixmap = icon.pixmap(logical, scale);
    QCOMPARE(pixmap.devicePixelRatio(), scale);
    QCOMPARE(pixmap.size(), (QSizeF(logical) * scale).toSize());
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x) {
        const QRgb expected = x < image.width() / 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        QVERIFY2(image.pixel(x, image.height() / 2) == expected,
                 qPrintable(QString("column %1 is blurred").arg(x)));
    }
}

void TestIcons::disabledIsGreyedAsQtGreys() {
    QTemporaryDir dir;
    fixture::writeFile(dir.filePath("icon.svg"), COLOURED);
    const QIcon icon = game_icon(dir.filePath("icon.svg"));
    const QSize size(48, 48);
    const QPixmap normal = icon.pixmap(size, 1.0, QIcon::Normal);
    const QImage disabled = icon.pixmap(size, 1.0, QIcon::Disabled).toImage();
    // Qt's own icon of the same picture, greyed by Qt.
    const QImage greyedByQt = QIcon(normal).pixmap(size, 1.0, QIcon::Disabled).toImage();
    QVERIFY(disabled != normal.toImage());
    QCOMPARE(disabled.convertToFormat(QImage::Format_ARGB32),
             greyedByQt.convertToFormat(QImage::Format_ARGB32));
}

// A copy of its own, as Qt makes when one holder of a shared icon changes it, draws the same.
void TestIcons::copyDrawsAsTheOriginal() {
    QTemporaryDir dir;
    fixture::writeFile(dir.filePath("icon.svg"), COLOURED);
    const QIcon icon = game_icon(dir.filePath("icon.svg"));
    const QSize size(48, 48);
    const QImage drawn = icon.pixmap(size, 2.0, QIcon::Disabled).toImage();
    QVERIFY(!drawn.isNull());
    QIcon copy = icon;
    copy.detach();
    QVERIFY(copy.isDetached());
    QCOMPARE(copy.pixmap(size, 2.0, QIcon::Disabled).toImage(), drawn);
    QCOMPARE(copy.pixmap(size, 1.0).toImage(), icon.pixmap(size, 1.0).toImage());
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
