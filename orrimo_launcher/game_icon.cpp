// SPDX-License-Identifier: MIT

#include "game_icon.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <functional>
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
QImage render(QSvgRenderer& renderer, const QSize& size) {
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
// once); the file is read and parsed only to be drawn, once for each size and mode. A file
// found to be no drawing is not read again.
class SvgIconEngine : public QIconEngine {
  public:
    SvgIconEngine(QString path, std::function<void()> unusable)
        : path_(std::move(path)), unusable_(std::move(unusable)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (found_unusable_)
            return {};
        const auto key = std::make_tuple(size.width(), size.height(), mode, state);
        const auto kept = drawn_.find(key);
        if (kept != drawn_.end())
            return kept->second;
        QSvgRenderer renderer;
        if (!load(renderer, read_file(path_))) {
            tell_unusable();
            return {};
        }
        QPixmap pixmap = QPixmap::fromImage(render(renderer, size));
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

    // With what this one has found and drawn so far.
    QIconEngine* clone() const override { return new SvgIconEngine(*this); }

  private:
    void tell_unusable() {
        found_unusable_ = true;
        if (unusable_)
            unusable_();
    }

    QString path_;
    std::function<void()> unusable_;
    bool found_unusable_ = false;
    std::map<std::tuple<int, int, QIcon::Mode, QIcon::State>, QPixmap> drawn_;
};

} // namespace

QIcon game_icon(const QString& path, std::function<void()> unusable) {
    // Only what the file system tells at once: whether there is anything to read.
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0)
        return {};
    return QIcon(new SvgIconEngine(path, std::move(unusable)));
}

} // namespace orrimo_launcher::app
