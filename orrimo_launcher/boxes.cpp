// SPDX-License-Identifier: MIT

#include "boxes.h"

#include "messages.h"
#include "orrimo_launcher/version.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <utility>

namespace orrimo_launcher::app {

// Where a window opens and how big a box may be: the screen the window is on, less what the
// window system keeps for itself.
QRect room_on(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

namespace {

// The size at which a view shows every line of its text whole: as wide as its longest line and,
// up to 30 rows, as tall as all of them, measured as the view itself lays them out. `bars`:
// which scroll bars it shows all the same.
QSize reading_size(const QPlainTextEdit& view, Qt::Orientations bars) {
    const QTextDocument& document = *view.document();
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    qreal height = 0;
    int rows = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Laid out on demand: this also makes the document's width that of its widest line.
        const qreal block_height = layout.blockBoundingRect(block).height();
        if (rows++ < 30)
            height += block_height;
    }
    const qreal margin = document.documentMargin();
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    const int frame = 2 * view.frameWidth();
    // The view takes a line for shown when it ends one pixel and a margin above its bottom.
    return {int(std::ceil(layout.documentSize().width())) + frame +
                (bars & Qt::Vertical || rows > 30 ? bar : 0),
            int(std::ceil(height + 2 * margin)) + 1 + frame + (bars & Qt::Horizontal ? bar : 0)};
}

// The room a box of the window may take: the available area of the window's screen, less what
// the window system adds around a window there.
QSize room_for_box(const QWidget* parent, const QWidget& box) {
    const QSize frame = parent ? parent->frameGeometry().size() - parent->size() : QSize();
    return room_on(parent ? *parent : box).size() - frame;
}

// A box opens on its parent's screen. Sized before it is shown, it would be sized for the
// primary screen, and where that has another scale the box's size in pixels is kept when it
// moves: twice as large, say, as the room it was fitted into.
void open_on_parents_screen(QWidget& box, const QWidget* parent) {
    if (parent && parent->screen())
        box.setScreen(parent->screen());
}

// Sized, a box is placed over the middle of its parent and within the room, before it is shown.
// Left to Qt, it would be created where it stands until then, the desktop's top left corner,
// perhaps on another screen, and only then moved over its parent; Qt 6.8 and later keep a
// window's size in device pixels as it crosses to a screen of another scale, which would undo
// the fitting.
void place_over_parent(QWidget& box, const QWidget* parent) {
    if (!parent)
        return;
    const QRect room = room_on(*parent);
    const QRect window = parent->frameGeometry();
    QRect frame(QPoint(), box.size() + (window.size() - parent->size()));
    frame.moveCenter(window.center());
    const int left =
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width()));
    const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height()));
    box.move(left, top);
}

// A box over the window tells a screen reader what it is: an alert, read with its title and
// text.
class ReportBox : public QDialog {
    Q_OBJECT

  public:
    using QDialog::QDialog;

    static QAccessibleInterface* accessible(const QString& key, QObject* object) {
        if (key != QLatin1String(staticMetaObject.className()))
            return nullptr;
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    }
};

void announce(QDialog& box) {
    QAccessibleEvent alert(&box, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// The warning sign a message box shows, in a label of its own.
QLabel* warning_sign(QDialog& box) {
    auto* icon = new QLabel(&box);
    const int extent = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()
                        ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box)
                        .pixmap(QSize(extent, extent), box.devicePixelRatio()));
    return icon;
}

QPlainTextEdit* output_view(QDialog& box, const QString& tail) {
    auto* view = new QPlainTextEdit(&box);
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setPlainText(tail);
    view->setAccessibleName("error output");
    return view;
}

// As large as the headline and every line of the output ask for, within the room; a scroll bar
// only where the room is too small for them.
void fit_report(QDialog& box, QPlainTextEdit* view, const QWidget* parent) {
    const QSize room = room_for_box(parent, box);
    if (!view) {
        box.resize(box.sizeHint().boundedTo(room));
        return;
    }
    const QSize around = box.sizeHint() - view->sizeHint();
    Qt::Orientations bars;
    QSize wanted = around + reading_size(*view, bars);
    // A bar in one direction takes room in the other, which may call for the other bar.
    for (int round = 0; round < 2; ++round) {
        if (wanted.width() > room.width())
            bars |= Qt::Horizontal;
        if (wanted.height() > room.height())
            bars |= Qt::Vertical;
        wanted = around + reading_size(*view, bars);
    }
    box.resize(wanted.expandedTo(box.minimumSizeHint()).boundedTo(room));
    // Until it is visible, the view counts none of its lines as fitting and shows a vertical
    // scroll bar, whose width then calls for a horizontal one, whose height keeps the first.
    // Where the text fits, the bars stay off until the box is shown; then, as the box is
    // resized, they come as needed.
    if (!(bars & Qt::Horizontal))
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!(bars & Qt::Vertical))
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

// A game's end: the exit code, and below it the tail of its error output in a monospaced view
// of its own, so that a traceback's markers line up under the code they point at. The view
// scrolls, so the box fits on the screen however much the game wrote, with its button in
// reach; it opens at the end, where the error is. A game that wrote nothing gets no view.
void show_report_box(QWidget* parent, const GameReport& report) {
    const QString& headline = report.headline;
    const QString& tail = report.tail;
    static const bool accessible = (QAccessible::installFactory(&ReportBox::accessible), true);
    Q_UNUSED(accessible);
    ReportBox box(parent);
    box.setWindowTitle(report.title);
    box.setAccessibleDescription(tail.isEmpty() ? headline : headline + "\n\n" + tail);
    open_on_parents_screen(box, parent);

    auto* head = new QLabel(headline, &box);
    head->setTextFormat(Qt::PlainText);
    head->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPlainTextEdit* view = tail.isEmpty() ? nullptr : output_view(box, tail);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();

    auto* grid = new QGridLayout(&box);
    grid->addWidget(warning_sign(box), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(head, 0, 1);
    if (view) {
        grid->addWidget(view, 1, 1);
        grid->setRowStretch(1, 1);
    }
    grid->addWidget(buttons, 2, 0, 1, 2);
    fit_report(box, view, parent);
    place_over_parent(box, parent);

    // Shown before its loop runs, so that the view has its size when it is scrolled.
    box.setModal(true);
    box.show();
    announce(box);
    if (view) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->moveCursor(QTextCursor::End);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        // A last line without a line break leaves the cursor at its far end; show where lines
        // begin.
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
    }
    box.exec();
}

// The About box: the launcher's icon, the text about its games and its version. With many games
// the text is taller than the screen; it scrolls, and the box stays within the screen.
void show_about_box(QWidget* parent, const QIcon& window_icon, const QString& html) {
    QDialog box(parent);
    box.setWindowTitle("About orrimo");
    open_on_parents_screen(box, parent);

    auto* icon = new QLabel(&box);
    const int extent = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(window_icon.pixmap(QSize(extent, extent), box.devicePixelRatio()));
    auto* about = new QLabel(html);
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* area = new QScrollArea(&box);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(about);
    auto* version = new QLabel("Version " + QString::fromUtf8(VERSION), &box);
    version->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);

    auto* grid = new QGridLayout(&box);
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(area, 0, 1);
    grid->addWidget(version, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    grid->setRowStretch(0, 1);

    // About as wide as a message box's text, and as tall as the text is at that width.
    const QSize room = room_for_box(parent, box);
    const int width = std::min(about->fontMetrics().averageCharWidth() * 60, room.width() / 2);
    const int height = about->heightForWidth(width);
    const QSize around = box.sizeHint() - area->sizeHint();
    QSize wanted = around + QSize(width, height);
    if (wanted.height() > room.height())
        wanted.rwidth() += area->verticalScrollBar()->sizeHint().width();
    box.resize(wanted.boundedTo(room));
    place_over_parent(box, parent);
    box.exec();
}

// Started from a desktop's menu, the launcher has nobody reading its standard error; a
// catalogue it cannot read is told in a box as well.
void show_failure_box(const char* message) {
    QMessageBox box(QMessageBox::Critical, "orrimo", QString::fromUtf8(message), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

ReportRouter::ReportRouter(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void ReportRouter::tell(GameReport report) {
    pending_.push_back(std::move(report));
    if (launcher_active())
        tell_pending();
    else
        QApplication::alert(window_);
}

bool ReportRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && !window_->isVisible())
        guarded([this] { write_pending(); });
    // Told from the event loop, not from inside the activation.
    if (event->type() == QEvent::WindowActivate && !pending_.empty())
        QMetaObject::invokeMethod(
            this, [this] { guarded([this] { tell_pending(); }); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

// Once the box is closed, the launcher has the keyboard again, as the window system would
// hand it back to the window under the box.
void ReportRouter::show(const GameReport& report) {
    show_report_box(window_, report);
    if (window_->isVisible() && !QApplication::activeWindow())
        window_->activateWindow();
}

// The window, or a box over it, has the keyboard.
bool ReportRouter::launcher_active() const {
    for (const QWidget* active = QApplication::activeWindow(); active;
         active = active->parentWidget())
        if (active == window_)
            return true;
    return false;
}

void ReportRouter::tell_pending() {
    if (!launcher_active() || !window_->isVisible())
        return;
    // Each box runs its own loop; one that ends meanwhile joins the list anew.
    for (const GameReport& report : std::exchange(pending_, {}))
        show(report);
}

void ReportRouter::write_pending() {
    for (const GameReport& report : std::exchange(pending_, {}))
        write_message((report.title + ": " + report.headline).toStdString());
}

} // namespace orrimo_launcher::app

#include "boxes.moc"
