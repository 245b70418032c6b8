#pragma once

#include "toolkit/json/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QWidget;
struct TestPDFData;
struct TestSeriesData;

// What the test cards share: the window status, the title, the row of
// figures, the status texts and the lock.
namespace test_card {

inline constexpr QLatin1StringView kNotStarted{"Test hasn't started yet"};
inline constexpr QLatin1StringView kEnded{"Test has ended"};

// How a window whose opening and closing times are equal counts.
enum class EqualTimes { openFromStart, alwaysOpen };

// The status of a test's window at `now`, compared to the millisecond: empty
// while open (a closing time before the opening time means no end),
// kNotStarted before the opening, kEnded once a proper window has closed.
[[nodiscard]] QString windowStatus(const QDateTime& opens, const QDateTime& closes, const QDateTime& now,
                                   EqualTimes equalTimes);

// The window status of a PDF, OMR or subjective test; empty without both
// times, as there is no window to be outside of.
[[nodiscard]] QString paperWindowStatus(const TestPDFData& test, EqualTimes equalTimes);

// A value held as the server sent it, as the card shows it: a text as it is,
// a number in its usual text form, null as the empty text.
[[nodiscard]] QString shownValue(const tk::Json& value);

// Whether a PDF or subjective test of `series` is locked: free_flag "0" in
// a series the user neither owns nor gets for free.
[[nodiscard]] bool lockedForBuyers(const tk::Json& freeFlag, const TestSeriesData& series);

// Puts `card` as the whole content of `owner`, with the lock over it when
// `lockSize` is not 0.
void placeCard(QWidget* owner, QWidget* card, int lockSize);

// The white, rounded card every test card is drawn on; its column holds the
// card's parts.
[[nodiscard]] QWidget* cardSurface(QBoxLayout*& column);
// The test's name on at most two lines.
[[nodiscard]] QLabel* titleText(const QString& title);

// How a figure places its icon: above the value and caption, or to their
// left.
enum class FigureLayout { stacked, iconBeside };

// The minutes, questions and marks of a test, each with its icon and caption.
[[nodiscard]] QWidget* figuresRow(const QString& minutes, const QString& questions, const QString& marks,
                                  FigureLayout layout);
// What every card starts with: the title, the figures and, when there is
// one, the status in red.
struct CardHead {
    QString title;
    QString minutes;
    QString questions;
    QString marks;
    FigureLayout layout;
    QString status;
};
void addHead(QBoxLayout* column, const CardHead& head);
// The head of a PDF, OMR or subjective test: its figures as sent, the icons
// beside them.
[[nodiscard]] CardHead paperHead(const TestPDFData& test, const QString& status);

// The status in red.
[[nodiscard]] QLabel* statusText(const QString& status);
// The red-bordered box with the opening time ("Live on …").
[[nodiscard]] QWidget* liveBox(const QString& text);
// A picture button of `side` by `side` units showing the asset `asset`.
[[nodiscard]] QWidget* pictureButton(const QString& asset, int side, std::function<void()> onPressed);
// What the PDF viewer is opened with: the download group (its picture, name
// and id) and the PDF's title, id, plain link and save flag.
struct PdfToOpen {
    QString groupThumbnail;
    QString groupName;
    QString groupType;
    QString title;
    QString id;
    QString link;
    QString saveFlag;
    QString imageLink;
};
void openPdfViewer(const QWidget* context, const PdfToOpen& pdf);

} // namespace test_card
