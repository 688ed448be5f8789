// SPDX-License-Identifier: MIT

#pragma once

// What the in-process window tests share: a test program that is its own launcher in a
// temporary bundle, fixture games written into that bundle, and a closer for message boxes.
//
// A game's child is the launcher itself with "--run" and the id, so the test program is also
// the launcher: started with "--run" it runs the game. Its catalogue is <bin>/../share/orrimo,
// so when ctest starts it from the build tree it first copies itself into a temporary bundle
// and runs on from there (exec keeps the pid ctest waits for), and removes the bundle at the end.

#include "fixture.h"
#include "orrimo_launcher/app.h"
#include "orrimo_launcher/manifest.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace harness {

using fixture::LONG_WAIT;

// The test program's entry. With "--run" it is the launcher's run mode; otherwise it moves
// into a bundle of its own, calls before_application (if given), creates the QApplication and
// returns what tests() returns.
int main(int argc, char** argv, const std::function<int(int, char**)>& tests,
         const std::function<void()>& before_application = {});

// A kibibyte figure from /proc/self/status, such as "VmRSS".
qint64 statusKiB(const char* field);

QString rootDir();
QString gameDir(const QString& id);
using fixture::writeFile;

// Empties the bundle's games tree and catalogue, so each test starts from nothing.
void resetBundle();
// Writes the catalogue that this process's window and its children read, and loads it.
orrimo_launcher::manifest::Catalogue catalogue(const QJsonArray& games);
// A game directory under the bundle holding main.py.
void addGame(const QString& id, const QByteArray& source);
// A manifest entry for a game whose module is "main".
QJsonObject game(const QString& id, const QString& name);

// Tells a waiting game to end with the given status. The file appears whole, so the game
// never reads a half-written one.
void stop(const QString& id, int code);

// Runs `body` with this process's standard error going to a file, and returns what was written
// there meanwhile.
QByteArray standardErrorOf(const std::function<void()>& body);

// The last n code points, counted independently of the window's own cut.
QString lastCodePoints(const QString& text, int n);

// Games write their error output through say(), which keeps a copy of every byte in
// written.bin, so that a test can compare the warning with a decoding of all of it.
inline const QByteArray PRELUDE = R"(import os, sys
def say(data):
    if isinstance(data, str):
        data = data.encode()
    with open("written.bin", "ab") as copy:
        copy.write(data)
    sys.stderr.buffer.write(data)
    sys.stderr.flush()
)";

// Runs until a file named "stop" appears in its directory, then ends with the status written
// in it. Gives up when its directory goes away or after a quarter of an hour, well after any
// test's wait, so it never outlives a failed test for long.
inline const QByteArray WAITING = PRELUDE + R"(import time
here = os.getcwd()
say("waiting\n")
deadline = time.monotonic() + 900
while time.monotonic() < deadline and os.path.isdir(here):
    if os.path.exists("stop"):
        say("stopping\n")
        sys.exit(int(open("stop").read()))
    time.sleep(0.02)
sys.exit(99)
)";

// What a modal box showed before the test closed it. A game's end report shows its first line
// in a label and the error output, if any, in a view of its own; text joins them as
// "{first}\n\n{view}", and is only the first line when there is no view. The About box shows
// its text in a scrolling label, and its version below.
struct Box {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QPointer<QWidget> parent;
    // Where it was shown: its frame, and the available area of its screen.
    QRect frame;
    QRect room;
    bool okInView = false; // its OK button was visible, inside the box and the screen
    // The error output's view, when there is one.
    bool hasView = false;
    bool readOnly = false;
    bool selectable = false;
    bool monospaced = false;
    bool atEnd = false; // scrolled down to the last line
    // How far the view (or the About box's text) scrolls each way: 0 where all of it is shown.
    int overflowX = 0;
    int overflowY = 0;
    QString version; // the About box's version line
    // A box of several games' reports: the list's rows, and the text (as above) with each row
    // chosen in turn.
    QStringList games;
    QStringList texts;
    bool alert = false; // a screen reader takes it for an alert
};

// Closes every modal box (a message box or another dialog) as soon as it is the active modal
// widget, and keeps what it showed. Install it as an event filter on the application.
class BoxCloser : public QObject {
  public:
    QList<Box> boxes;

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void closeActive();
};

// The screens of the offscreen platform that the window tests run on, as the platform's
// configuration file lists them. The first is the primary screen, where windows open.
inline constexpr const char* SCREENS = R"({"screens": [
    {"name": "1: 1024x768 at scale 2", "x": 0, "y": 0, "width": 1024, "height": 768,
     "logicalDpi": 192},
    {"name": "2: 1366x768", "x": 1024, "y": 0, "width": 1366, "height": 768},
    {"name": "3: 1024x768", "x": 2390, "y": 0, "width": 1024, "height": 768},
    {"name": "4: 1366x768 at scale 2", "x": 3414, "y": 0, "width": 1366, "height": 768,
     "logicalDpi": 192}
]})";

// What a button shows of its text: "&&" is an ampersand, and a lone one marks a mnemonic.
QString shownText(const QString& buttonText);
// What a tooltip shows: Qt renders one that looks like markup as rich text.
QString shownTip(const QString& tip);

// A rectangle as a failure message gives it: "{width}x{height} at {x},{y}".
QString describe(const QRect& rect);

QString status(const orrimo_launcher::app::LauncherWindow& window);
QPushButton* button(const orrimo_launcher::app::LauncherWindow& window, std::size_t index);

// What the in-process window test programs share: a BoxCloser on the application, each test
// from an empty bundle with no box seen yet, and windows opened as the launcher opens its own,
// with every message their status bars show kept in order. A program that needs more in its
// initTestCase() or init() declares its own and calls these first.
class WindowTestCase : public QObject {
    Q_OBJECT

  public:
    BoxCloser closer;

  protected slots:
    void initTestCase();
    void init();

  protected:
    std::unique_ptr<orrimo_launcher::app::LauncherWindow>
    open(const orrimo_launcher::manifest::Catalogue& games);

    QStringList statusMessages;
};

} // namespace harness
