// SPDX-License-Identifier: MIT

#include "game_icon.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <map>
#include <tuple>
#include <utility>

namespace orrimo_launcher::app {

namespace {

// The SVG reader explains on standard error what it cannot read. A game's icon is decoration:
// while one is read, what the reader says is dropped.
class QuietSvgReader {
  public:
    QuietSvgReader() { previous_ = qInstallMessageHandler(&QuietSvgReader::handle); }
    ~QuietSvgReader() { qInstallMessageHandler(previous_); }
    QuietSvgReader(const QuietSvgReader&) = delete;
    QuietSvgReader& operator=(const QuietSvgReader&) = delete;

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (context.category && QByteArrayView(context.category).startsWith("qt.svg"))
            return;
        if (previous_)
            previous_(type, context, message);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

// Whether svg is a drawing with a size of its own.
bool load(QSvgRenderer& renderer, const QByteArray& svg) {
    const QuietSvgReader quiet;
    return renderer.load(svg) && !renderer.defaultSize().isEmpty();
}

// The SVG file's bytes, or nothing where it cannot be read.
QByteArray read_file(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The drawing at the largest size that fits in `size` with its own proportions, on a
// transparent ground, as Qt draws an SVG icon.
QImage render(const QByteArray& svg, const QSize& size) {
    QSvgRenderer renderer;
    if (!load(renderer, svg))
        return {};
    const QSize fitted = renderer.defaultSize().scaled(size, Qt::KeepAspectRatio);
    if (fitted.isEmpty())
        return {};
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Keeps the file's path, neither its bytes nor the parsed drawing, so that an icon costs no
// more than its path until it is shown (a catalogue of thousands of games shows a few dozen at
// once); the file is read and parsed again only to be drawn, once for each size and mode.
class SvgIconEngine : public QIconEngine {
  public:
    explicit SvgIconEngine(QString path) : path_(std::move(path)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const auto key = std::make_tuple(size.width(), size.height(), mode, state);
        const auto kept = drawn_.find(key);
        if (kept != drawn_.end())
            return kept->second;
        QPixmap pixmap = QPixmap::fromImage(render(read_file(path_), size));
        if (!pixmap.isNull() && mode != QIcon::Normal) {
            // What Qt's own icons do for a mode other than the normal one.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull())
                pixmap = generated;
        }
        drawn_.emplace(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap drawn = pixmap(rect.size() * scale, mode, state);
        drawn.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, drawn);
    }

    QIconEngine* clone() const override { return new SvgIconEngine(path_); }

  private:
    QString path_;
    std::map<std::tuple<int, int, QIcon::Mode, QIcon::State>, QPixmap> drawn_;
};

} // namespace

QIcon game_icon(const QString& path) {
    QSvgRenderer renderer;
    if (!load(renderer, read_file(path)))
        return {};
    return QIcon(new SvgIconEngine(path));
}

} // namespace orrimo_launcher::app
