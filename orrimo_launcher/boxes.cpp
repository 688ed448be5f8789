// SPDX-License-Identifier: MIT

#include "boxes.h"

#include "messages.h"
#include "orrimo_launcher/version.h"
#include "printable.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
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

// Shows where a traceback ends: the view at its last line, and at the start of lines.
void show_end(QPlainTextEdit& view) {
    view.moveCursor(QTextCursor::End);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    // A last line without a line break leaves the cursor at its far end; show where lines begin.
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->minimum());
}

QString described(const GameReport& report) {
    return report.tail.isEmpty() ? report.headline : report.headline + "\n\n" + report.tail;
}

// The games whose reports a box holds, one row each with its headline.
QListWidget* game_list(QDialog& box, const std::vector<GameReport>& reports) {
    auto* list = new QListWidget(&box);
    list->setAccessibleName("games that stopped");
    for (const GameReport& report : reports)
        list->addItem(report.game + " \u2014 " + report.headline);
    list->setCurrentRow(0);
    // Tall enough for a few rows; it scrolls.
    list->setMaximumHeight(list->sizeHintForRow(0) * 5 + 2 * list->frameWidth());
    return list;
}

// A window system writes a box's title in its title bar, with its own buttons beside it, and
// cuts a title it has no room for. The title bar's font is the window system's; the box's own
// in bold stands for it.
int width_for_title(const QDialog& box) {
    QFont font = box.font();
    font.setBold(true);
    const int buttons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    return QFontMetrics(font).horizontalAdvance(box.windowTitle()) + buttons;
}

} // namespace

// A game's end: the exit code, and below it the tail of its error output in a monospaced view
// of its own, so that a traceback's markers line up under the code they point at. The view
// scrolls, so the box fits on the screen however much the game wrote, with its button in
// reach; it opens at the end, where the error is. A game that wrote nothing gets no view. The
// ends of several games come in one box, with the list of the games above: the first is
// shown, and another when it is chosen.
void show_report_box(QWidget* parent, const std::vector<GameReport>& reports) {
    static const bool accessible = (QAccessible::installFactory(&ReportBox::accessible), true);
    Q_UNUSED(accessible);
    const GameReport& first = reports.front();
    const bool several = reports.size() > 1;
    ReportBox box(parent);
    box.setWindowTitle(several ? QString::number(reports.size()) + " games stopped"
                               : first.game + " stopped");
    box.setAccessibleDescription(described(first));
    open_on_parents_screen(box, parent);

    auto* head = new QLabel(first.headline, &box);
    head->setTextFormat(Qt::PlainText);
    head->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPlainTextEdit* view =
        several || !first.tail.isEmpty() ? output_view(box, first.tail) : nullptr;
    QListWidget* list = several ? game_list(box, reports) : nullptr;
    if (list)
        QObject::connect(list, &QListWidget::currentRowChanged, &box, [&, head, view](int row) {
            if (row < 0)
                return;
            head->setText(reports[row].headline);
            view->setPlainText(reports[row].tail);
            box.setAccessibleDescription(described(reports[row]));
            show_end(*view);
        });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();

    auto* grid = new QGridLayout(&box);
    grid->addWidget(warning_sign(box), 0, 0, 3, 1, Qt::AlignTop);
    if (list)
        grid->addWidget(list, 0, 1);
    grid->addWidget(head, 1, 1);
    if (view) {
        grid->addWidget(view, 2, 1);
        grid->setRowStretch(2, 1);
    }
    grid->addWidget(buttons, 3, 0, 1, 2);
    box.setMinimumWidth(std::min(width_for_title(box), room_for_box(parent, box).width()));
    fit_report(box, view, parent);
    place_over_parent(box, parent);

    // Shown before its loop runs, so that the view has its size when it is scrolled.
    box.setModal(true);
    box.show();
    announce(box);
    if (view) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        show_end(*view);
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

ReportRouter::ReportRouter(QWidget* window, QStatusBar* status)
    : QObject(window), window_(window), status_(status) {
    window->installEventFilter(this);
}

void ReportRouter::tell(GameReport report) {
    if (!window_->isVisible()) {
        write(report);
        return;
    }
    pending_.push_back(std::move(report));
    if (launcher_active()) {
        tell_pending();
        return;
    }
    // While a report is held, the clicks on the window are looked at first.
    qApp->installEventFilter(this);
    // Where the platform has no way to ask for attention, the status bar still says it, until
    // the report is shown.
    QApplication::alert(window_);
    if (waiting_message_.isEmpty() || status_->currentMessage() != waiting_message_)
        before_waiting_ = status_->currentMessage();
    waiting_message_ = pending_.back().game + " stopped \u2014 report waiting";
    status_->showMessage(waiting_message_);
}

bool ReportRouter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Hide && !window_->isVisible())
            guarded([this] { write_pending(); });
        // Told from the event loop, not from inside the activation.
        if (event->type() == QEvent::WindowActivate && !pending_.empty())
            QMetaObject::invokeMethod(
                this, [this] { guarded([this] { tell_pending(); }); }, Qt::QueuedConnection);
        return false;
    }
    // The click that brings the launcher forward while a report is held shows the report, and
    // starts nothing.
    const bool click = event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (!click || pending_.empty() || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != window_)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        if (launcher_active())
            QMetaObject::invokeMethod(
                this, [this] { guarded([this] { tell_pending(); }); }, Qt::QueuedConnection);
        else
            window_->activateWindow();
    }
    return true;
}

// Once the box is closed, the launcher has the keyboard again, as the window system would
// hand it back to the window under the box.
void ReportRouter::show(const std::vector<GameReport>& reports) {
    show_report_box(window_, reports);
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
    if (pending_.empty() || !launcher_active() || !window_->isVisible())
        return;
    qApp->removeEventFilter(this);
    if (!waiting_message_.isEmpty() && status_->currentMessage() == waiting_message_)
        status_->showMessage(before_waiting_);
    waiting_message_.clear();
    // All that are held in one box. The box runs its own loop; a game that ends meanwhile is
    // held anew.
    show(std::exchange(pending_, {}));
}

void ReportRouter::write_pending() {
    qApp->removeEventFilter(this);
    for (const GameReport& report : std::exchange(pending_, {}))
        write(report);
}

void ReportRouter::write(const GameReport& report) {
    // The name and the headline escaped first, so that a line break in either cannot end the
    // headline early.
    write_message_lines(escaped(report.game.toStdString()) + " stopped: " +
                        escaped(report.headline.toStdString()) + "\n" + report.tail.toStdString());
}

} // namespace orrimo_launcher::app

#include "boxes.moc"
