// What a screen reader learns of the game's windows: every control's name, read from the screen's design,
// each window as a window, and what the game changes, told without moving the focus.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVersionNumber>
#include <QWidget>

#include <map>
#include <vector>

namespace forms {
class Control;
}

namespace gui {

class CaptionLabel;
class FrameWidget;

// Installs, once, the interfaces through which a screen reader reads the widgets the game draws itself:
// windows as frames and dialogs, frames as named groups, option buttons as radio buttons, spinners as spin
// boxes, and the whole in the order a player reads it. The game's handler of the events Qt sends a screen
// reader is put back on top by each call, over any handler installed since (a test's that counts what is
// sent), which it then hands what it sends on.
void installAccessibility();
// Follows, from now on, whether a screen reader listens (installAccessibility() does too). Qt keeps its
// followers in a static of its own, which it reads as an application ends: an application kept in a
// static (the benchmarks') must be made after this is first called, so that it ends before that static.
void followScreenReader();

// While one stands, the window's controls turning sensitive or not with it are no news to a screen reader:
// the career screen, enabled again as the round closes over it, would otherwise tell each of its hundred
// controls one by one, and hold back the window the close opens behind them. The player hears the window
// whole as he comes to it; a control enabled or disabled on its own is told as ever.
class EnablingUnheard {
public:
    explicit EnablingUnheard(const QWidget& window);
    ~EnablingUnheard();
    EnablingUnheard(const EnablingUnheard&) = delete;
    EnablingUnheard& operator=(const EnablingUnheard&) = delete;

private:
    const QWidget* m_outer;
};

// While one stands, the focus moving inside a window another opens over is no news to a screen reader: a
// window that takes the focus from the player's (a press that opens a story also leaves its button
// disabled, and the focus goes on to the next control beneath) would otherwise be heard opening, then the
// control beneath, then again, as a screen reader takes a new window's events ahead of a focus event sent
// before them. The window beneath is read with its focus when the player comes back to it.
class FocusUnheard {
public:
    explicit FocusUnheard(bool unheard);
    ~FocusUnheard();
    FocusUnheard(const FocusUnheard&) = delete;
    FocusUnheard& operator=(const FocusUnheard&) = delete;

private:
    bool m_unheard;
};

// Whether a screen reader listens, as Qt's bridge to it last said. What only a screen reader reads (the
// controls' names, the tellings, a table's rows read whole) is made only while one listens: a window
// shown before it started listening is given all of it as it starts.
bool screenReaderListens();

// The release of the Qt the game runs on, which may be later than the one it was built against (a Debian 12
// build run on Debian 13): what the game does differently by Qt's release, it chooses by this.
QVersionNumber runningQtRelease();
// Stands a release in for the one the game runs on, as a test does; a null one gives the real one back.
void standInQtRelease(const QVersionNumber& release);

// The name a player would say for a caption: without its access letter's mark or a closing colon.
QString spokenCaption(const QString& caption);

// One control of a window, where it stands in the window.
struct DesignPart {
    const forms::Control* control;
    QWidget* widget;
    QRect place;
};

// Where a control's name comes from: the label beside it, else the frame it stands in, else its design
// name; a spinner also shows the figure it changes, which it reads out as its value.
struct NameSource {
    QPointer<QWidget> widget;
    QPointer<CaptionLabel> label;
    // A table's cell is told with its row's name (the label above) and its column's headings, the widest
    // first: "Gisborne Q1 G".
    std::vector<QPointer<CaptionLabel>> headings;
    QPointer<FrameWidget> frame;
    QString designName;
    QPointer<CaptionLabel> figure;
    QString figureTold;
    // The name the design gives a figure whose name stands apart from it on the screen.
    QString spokenName;
    // Whether the widget itself takes the name: a label gives its own caption and only lends its row's
    // name to what is told of it.
    bool named = true;
};

// The one rule that names every control of a window from its design. A field, list, bar, spinner or grid
// is named by the nearest label on its left on the same row, else the nearest above it in its column (a
// label showing a figure, or only a sign such as "$", names nothing); a marker with no caption by its own design name ("shpJumper" is
// "Jumper"). A label is paired with the name on its left on its row, or the heading over it, for telling its
// changes ("Comments"); a cell of a table, under a column of cells its own width and a heading that names
// no field, with both its row's name and its column's headings ("Gisborne Total").
std::vector<NameSource> planNames(const std::vector<DesignPart>& parts);
// Gives each widget its current name, and tells a spinner's changed figure as its value.
void applyNames(std::vector<NameSource>& sources);
// Whether a source is a figure read along its row under the row's name, with no heading of its own: a
// club's quarter in the fixture, "Rosebud: 4 8 12 9 140".
bool figureAlongRow(const NameSource& source);
// Each label that names a row of such figures, with the number of figures along its row.
std::map<const CaptionLabel*, int> figuresAlongRows(const std::vector<NameSource>& sources);
// Marks each frame that holds two or more rows of such figures and nothing a player can focus as a table
// to a screen reader. Orca, as it opens a dialog, looks at each of its labels over the bus for those to
// read out, and passes over a table: the fixture's 176 figures held Fixture and Results' first words
// past the second, and read out a few clubs' rows at random (those whose names run to two words).
void markRowsOfFigures(const std::vector<NameSource>& sources);
// The name a source gives now; empty when there is none.
QString currentName(const NameSource& source);
// Whether a label shows its text readably: one too small for a line of it (the career screen's two match
// ratings, drawn as dots on purpose) is neither told nor read out.
bool readable(const QWidget& label);

// Tells the entry a player has stepped a closed list to with Up or Down, as any change is told: Qt tells
// it as an unchanged name and a selection in a popup that is not open, which Orca passes over. Keeps the
// popup's row on the entry too (keepEntryRow).
void tellEntryStepped(QWidget& list);
// Keeps the row a closed list's popup has selected on the list's entry, while a screen reader listens,
// where that is how the entry reaches one: on a Qt that passes a control's attributes to the bus (6.8
// on), for a game built against one before it, which has no attributes to give.
void keepEntryRow(QComboBox& list);

// Has the lists of a dialog the game does not draw itself (the Open dialog's files) tell the entry in focus
// again when an arrow key leaves it where it was: with one file, Up and Down would say nothing.
void readEntriesByKeys(QWidget& dialog);

// Tells a screen reader a change of the game without moving the focus: a notification shown in the window,
// which a screen reader speaks as it appears.
void tell(QWidget& window, const QString& text);

// Makes a window that is shown, and each control in it, new objects to a screen reader, as it is shown (the
// contract offers, shown at a new career and again after a league move). A screen reader keeps what it
// learnt of a window and its labels while they were hidden, neither showing nor visible, and Qt tells it
// again only that the window is showing: Orca then took the window shown again for one not visible, and its
// labels too, said none of them and reviewed the window as "blank". Only while a screen reader listens.
void showAnew(QWidget& window);

}  // namespace gui
