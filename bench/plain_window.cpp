// SPDX-License-Identifier: MIT
//
// The fair anchor of the window measures: the launcher's window as a plain Qt Widgets program
// writes it. It reads the catalogue with QJsonDocument and shows the same tiles (a button with
// the game's icon and name, its blurb in a word-wrapped label, the credit as a tool tip, the
// button disabled when the game is not installed), in the same equal columns and scroll area,
// with the same menu and status bar, at the same size, each tile drawn as the same card (a
// rounded frame behind a flat button), so that its first frame is the launcher's pixel for
// pixel. Its icons come from Qt's own SVG icon engine.
//
// usage: plain_window DATA_DIR   (the directory holding games.json and games/)

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int COLUMNS = 4;

// A quarter of the way from one colour to another.
QColor tint(const QColor& from, const QColor& to) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * 0.25),
                            float(from.greenF() + (to.greenF() - from.greenF()) * 0.25),
                            float(from.blueF() + (to.blueF() - from.blueF()) * 0.25));
}

// A card: a rounded frame in a tint of the text colour on the base colour, behind the tile.
class Card : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor base = palette().color(QPalette::Base);
        painter.setPen(QPen(tint(base, palette().color(QPalette::Text)), 1));
        painter.setBrush(base);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    }
};

QWidget* tile(const QJsonObject& game, const QString& data) {
    auto* tile = new Card;
    auto* layout = new QVBoxLayout(tile);

    // An ampersand in a name is shown, not taken for a shortcut.
    auto* button =
        new QPushButton(game["name"].toString().replace(u'&', QStringLiteral("&&")), tile);
    button->setMinimumHeight(64);
    button->setFlat(true);
    auto* label = new QLabel(game["blurb"].toString(), tile);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::Text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop);
    layout->addWidget(button);
    layout->addWidget(label);

    const QString inspired_by = game["inspired_by"].toString();
    if (!inspired_by.isEmpty()) {
        const QString credit = "Inspired by " + inspired_by + u'\u00ae';
        button->setToolTip(credit);
        label->setToolTip(credit);
    }

    const QDir dir(data + "/games/" + game["id"].toString());
    if (!dir.exists() || dir.isEmpty()) {
        button->setEnabled(false);
        button->setToolTip("not checked out; run `make games`");
    } else if (dir.exists("icon.svg")) {
        const QIcon icon(dir.filePath("icon.svg"));
        if (!icon.isNull()) {
            button->setIcon(icon);
            button->setIconSize(QSize(48, 48));
        }
    }
    return tile;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: plain_window DATA_DIR\n");
        return 2;
    }
    const QString data = QFile::decodeName(argv[1]);
    QFile file(data + "/games.json");
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "plain_window: %s\n", qPrintable(file.errorString()));
        return 1;
    }
    const QJsonArray games = QJsonDocument::fromJson(file.readAll())["games"].toArray();

    QMainWindow window;
    window.setWindowTitle("orrimo");

    auto* holder = new QWidget;
    auto* grid = new QGridLayout(holder);
    for (qsizetype i = 0; i < games.size(); ++i)
        grid->addWidget(tile(games[i].toObject(), data), int(i / COLUMNS), int(i % COLUMNS));

    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(holder);
    area->setFocusPolicy(Qt::NoFocus);
    window.setCentralWidget(area);

    window.statusBar()->showMessage(QString::number(games.size()) + " games");
    auto* about = new QAction("&About orrimo", &window);
    QObject::connect(about, &QAction::triggered, &window,
                     [&window] { QMessageBox::about(&window, "About orrimo", "orrimo"); });
    window.menuBar()->addMenu("&Help")->addAction(about);

    // Equal columns, none narrower than the tile that needs the most room.
    holder->ensurePolished();
    int widest = 0;
    for (const QWidget* tile :
         holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        widest = std::max(widest, tile->minimumSizeHint().width());
    for (int column = 0; column < std::min<int>(COLUMNS, int(games.size())); ++column) {
        grid->setColumnMinimumWidth(column, widest);
        grid->setColumnStretch(column, 1);
    }

    // At the size the tiles ask for, as far as the screen allows, scrolling beyond that.
    const QSize room = window.screen()->availableGeometry().size();
    const int chrome =
        window.menuBar()->sizeHint().height() + window.statusBar()->sizeHint().height();
    const int width = std::min(holder->sizeHint().width(), room.width());
    const int laid_out = std::max(width, holder->minimumSizeHint().width());
    const bool wide = laid_out > width;
    const int height = holder->heightForWidth(laid_out) +
                       (wide ? area->horizontalScrollBar()->sizeHint().height() : 0);
    const bool tall = height + chrome > room.height();
    window.resize(
        std::min(width + (tall ? area->verticalScrollBar()->sizeHint().width() : 0), room.width()),
        std::min(height + chrome, room.height()));

    window.show();
    // The window system puts its frame around the window, outside its size: where the frame
    // would leave the screen, the window is made smaller (Qt's offscreen platform has one).
    const QMargins frame = window.windowHandle()->frameMargins();
    window.resize(window.size().boundedTo(
        room - QSize(frame.left() + frame.right(), frame.top() + frame.bottom())));
    return QApplication::exec();
}
