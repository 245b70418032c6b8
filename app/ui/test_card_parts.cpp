/*
 * Builds the parts that test cards are put together from, and decides which status a card shows
 * and whether it is locked. cardSurface hands back an empty card with its column, addHead fills
 * the column from a CardHead, and placeCard sets the card into its owner, with a lock over it if
 * asked. For paper tests paperHead makes the head, taking a status that paperWindowStatus can
 * supply. Server values pass through shownValue, both for display and for the lock decision. The
 * corner pixmap and the button icons are static and shared between cards, so all this belongs on
 * the GUI thread.
 */
#include "app/ui/test_card_parts.h"

#include "app/config/screen_factories.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_helper.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/screens/my_pdf_viewer/my_pdf_viewer_properties.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/test_card_figures.h"
#include "app/ui/widget_colors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/media/theme.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/time/clock.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace test_card {
namespace {

const QColor kCardColor{0xFF, 0xFF, 0xFF};
const QColor kCardBorderColor{0xE0, 0xE0, 0xE0};
constexpr int kCardRadius = 10;
const QColor kStatusColor{0xE5, 0x39, 0x35};
const QColor kLockColor{0x9E, 0x9E, 0x9E};
constexpr MaterialIcon kLockIcon{0xE897};
constexpr double kTitleSize = 16;
constexpr double kValueSize = 14;
constexpr double kCaptionSize = 12;

// Keeps the lock over the whole card as the card is laid out.
class LockOverlay final : public QWidget {
public:
    // The overlay is a child of the card but not in its column, so it takes no room there and is
    // deleted with the card.
    LockOverlay(QWidget* card, int size) : QWidget(card)
    {
        setObjectName(QStringLiteral("testCardLock"));
        // Clicks go through the lock to the card below; the overlay only draws.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The card shows through, whatever style the page sets around it.
        setAttribute(Qt::WA_NoSystemBackground);
        setStyleSheet(QStringLiteral("background: transparent;"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new MaterialIconView(kLockIcon, size, kLockColor), 0, Qt::AlignCenter);
        card->installEventFilter(this);
        setGeometry(card->rect());
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The card already has its new size when this event arrives. Raising again puts the lock
        // above parts added to the card after the overlay was made.
        if (event->type() == QEvent::Resize && watched == parentWidget()) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        // The event is only watched: returning true would keep the resize from the card itself.
        return false;
    }
};

// The card's four rounded corners, drawn once: a quarter each of a circle of
// the card's radius with its border.
const QPixmap& cardCorners(qreal pixelRatio)
{
    static QPixmap corners;
    // One pixmap is kept, for the last pixel ratio asked. A screen with another ratio draws it
    // anew, so the returned reference should be used at once and not stored.
    if (corners.isNull() || !qFuzzyCompare(corners.devicePixelRatio(), pixelRatio)) {
        const int side = 2 * kCardRadius;
        // The size here is in device pixels: a side of 20 at ratio 2 gives 40 by 40 pixels, which
        // the painter below still addresses as 20 by 20.
        corners = QPixmap(QSize(side, side) * pixelRatio);
        corners.setDevicePixelRatio(pixelRatio);
        corners.fill(Qt::transparent);
        QPainter painter(&corners);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kCardBorderColor, 1));
        painter.setBrush(kCardColor);
        // The pen is 1 wide and centred on the outline, so the half unit inset keeps it inside: an
        // ellipse from 0.5 to 19.5 is stroked from 0 to 20.
        painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
    }
    return corners;
}

// The white, rounded and bordered card, painted by the card itself from
// the drawn corners and plain rectangles: a list shows many cards, and a
// layer, a style sheet or a stroked outline per card costs more than that.
class CardSurface final : public QWidget {
public:
    CardSurface() { setObjectName(QStringLiteral("testCard")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int r = kCardRadius;
        const QRect all = rect();
        // Below 20 in either direction the corners would overlap, so nothing is painted.
        if (all.width() < 2 * r || all.height() < 2 * r)
            return;
        // The two fills form a cross that leaves out the four 10 by 10 corner squares; the page
        // behind must show through outside the arcs.
        painter.fillRect(all.adjusted(r, 0, -r, 0), kCardColor);
        painter.fillRect(all.adjusted(0, r, 0, -r), kCardColor);
        // The border lines stop a radius short of each end, where the arcs in the corner pixmap
        // carry them on.
        painter.fillRect(QRect(r, 0, all.width() - 2 * r, 1), kCardBorderColor);
        painter.fillRect(QRect(r, all.height() - 1, all.width() - 2 * r, 1), kCardBorderColor);
        painter.fillRect(QRect(0, r, 1, all.height() - 2 * r), kCardBorderColor);
        painter.fillRect(QRect(all.width() - 1, r, 1, all.height() - 2 * r), kCardBorderColor);
        const QPixmap& corners = cardCorners(devicePixelRatioF());
        const qreal ratio = corners.devicePixelRatio();
        // The target is in widget units but the source in the pixmap's own pixels, hence the
        // ratio: at ratio 2 the right-hand quarter starts at pixel 20, not 10.
        const auto corner = [&](int x, int y, int fromX, int fromY) {
            painter.drawPixmap(QRectF(x, y, r, r), corners, QRectF(fromX * ratio, fromY * ratio, r * ratio, r * ratio));
        };
        corner(0, 0, 0, 0);
        corner(all.width() - r, 0, r, 0);
        corner(0, all.height() - r, 0, r);
        corner(all.width() - r, all.height() - r, r, r);
    }
};

// A test's name wraps, so each layout pass asks its height for a width. The
// answer is kept per width: shaping the text again for every pass is what a
// long list of cards spent most of its time on. The name is set once.
class CardTitle final : public QLabel {
public:
    using QLabel::QLabel;

    [[nodiscard]] int heightForWidth(int width) const override
    {
        auto found = m_heights.constFind(width);
        if (found == m_heights.cend())
            found = m_heights.insert(width, QLabel::heightForWidth(width));
        return *found;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // A new font or style can break the lines elsewhere, so the kept heights go before the
        // label handles the change.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_heights.clear();
        QLabel::changeEvent(event);
    }

private:
    // Mutable because heightForWidth is const and fills it on first demand.
    mutable QHash<int, int> m_heights;
};

} // namespace

QString windowStatus(const QDateTime& opens, const QDateTime& closes, const QDateTime& now, EqualTimes equalTimes)
{
    // Both ends count as open. With opening 10:00 and closing 09:00, a test at 12:00 is open, as
    // such a window has no end. With both at 10:00, 09:59 is open only under alwaysOpen.
    const bool open = opens == closes ? (equalTimes == EqualTimes::alwaysOpen || now >= opens)
                                      : now >= opens && (now <= closes || closes < opens);
    if (open)
        return {};
    if (opens > now)
        return QString(kNotStarted);
    if (closes < now && closes >= opens)
        return QString(kEnded);
    return {};
}

QString paperWindowStatus(const TestPDFData& test, EqualTimes equalTimes)
{
    // Either time may be missing, and the dereferences below need both.
    if (!test.dateTime || !test.enddatetime)
        return {};
    // The clock is read at each call, so the text is a snapshot and does not change as the window
    // opens or closes.
    return windowStatus(*test.dateTime, *test.enddatetime, tk::now(), equalTimes);
}

QString shownValue(const tk::Json& value)
{
    // Null becomes the empty text, which lockedForBuyers relies on: it then equals neither "0" nor
    // "1".
    return value.is_null() ? QString() : tk::dartText(value);
}

// Sets column to the new card's layout, which the card owns. The card has no parent yet; the
// caller owns it until a layout such as placeCard's takes it.
QWidget* cardSurface(QBoxLayout*& column)
{
    auto* card = new CardSurface;
    column = new QVBoxLayout(card);
    // The margins are larger than the corner radius of 10, so the parts stay clear of the rounded
    // corners.
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);
    return card;
}

QLabel* titleText(const QString& title)
{
    auto* text = new CardTitle(title);
    text->setObjectName(QStringLiteral("testCardTitle"));
    // The font must be set before the height limit below, which is worked out from its line
    // spacing.
    tk::setThemeFont(text, kTitleSize, QFont::DemiBold);
    text->setWordWrap(true);
    // Two lines at most; a longer name is cut at the second line's end.
    text->setMaximumHeight(2 * QFontMetrics(text->font()).lineSpacing() + 2);
    return text;
}

QWidget* figuresRow(const QString& minutes, const QString& questions, const QString& marks, FigureLayout layout)
{
    return new TestCardFigures({{{QStringLiteral("test_minutes.png"), minutes, QStringLiteral("Minutes")},
                                 {QStringLiteral("test_questions.png"), questions, QStringLiteral("Questions")},
                                 {QStringLiteral("test_marks.png"), marks, QStringLiteral("Marks")}}},
                               layout);
}

void addHead(QBoxLayout* column, const CardHead& head)
{
    column->addWidget(titleText(head.title));
    column->addWidget(figuresRow(head.minutes, head.questions, head.marks, head.layout));
    // An empty status adds no label, which would otherwise leave a blank row and its spacing.
    if (!head.status.isEmpty())
        column->addWidget(statusText(head.status));
}

CardHead paperHead(const TestPDFData& test, const QString& status)
{
    return {.title = shownValue(test.title),
            .minutes = shownValue(test.time),
            .questions = shownValue(test.questions),
            .marks = shownValue(test.marks),
            .layout = FigureLayout::iconBeside,
            .status = status};
}

QLabel* statusText(const QString& status)
{
    auto* text = new QLabel(status);
    // Plain text keeps any markup in the status from being interpreted.
    text->setTextFormat(Qt::PlainText);
    text->setObjectName(QStringLiteral("testCardStatus"));
    tk::setThemeFont(text, kValueSize, QFont::Medium);
    setTextColor(text, kStatusColor);
    return text;
}

QWidget* liveBox(const QString& text)
{
    auto* box = new QLabel(text);
    box->setTextFormat(Qt::PlainText);
    box->setObjectName(QStringLiteral("testCardLiveBox"));
    tk::setThemeFont(box, kCaptionSize, QFont::Medium);
    // The selector names the box, so the rule applies to it alone. One arg call fills both places
    // of %1, the border and the text, with #e53935.
    box->setStyleSheet(
        QStringLiteral("#testCardLiveBox { border: 1px solid %1; border-radius: 6px; padding: 6px; color: %1; }")
            .arg(kStatusColor.name()));
    return box;
}

QWidget* pictureButton(const QString& asset, int side, std::function<void()> onPressed)
{
    auto* button = new QPushButton;
    button->setObjectName(asset);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(side, side);
    // Each picture is read once for all the cards.
    static QHash<QString, QIcon> icons;
    auto found = icons.find(asset);
    if (found == icons.end())
        found = icons.insert(asset, QIcon(pictureOrIconPixmap(AssetHelper::commonImage(asset), side,
                                                              listActionIconColor(), button->devicePixelRatioF())));
    button->setIcon(*found);
    button->setIconSize(QSize(side, side));
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // The handler owns the callback, which therefore lives as long as the button's connection.
    QObject::connect(button, &QPushButton::clicked, button,
                     [onPressed = std::move(onPressed)] { tk::guarded([&onPressed] { onPressed(); }); });
    return button;
}

// The group's picture, type and name travel together as the download data. An empty imageLink is
// passed as no value, not as an empty text.
void openPdfViewer(const QWidget* context, const PdfToOpen& pdf)
{
    moveTo(
        context,
        ScreenFactories::shared().make(pdfViewerRequest(
            {.courseWiseDownloadData =
                 CourseWiseDownloadData{.thumbnail = pdf.groupThumbnail, .type = pdf.groupType, .name = pdf.groupName},
             .title = pdf.title,
             .id = pdf.id,
             .link = pdf.link,
             .saveFlag = pdf.saveFlag,
             .imageLink = pdf.imageLink.isEmpty() ? std::nullopt : std::optional<QString>(pdf.imageLink)})));
}

// A free flag of 0 or "0" reads as "0" and may lock; a missing one does not. An isPaid of "1"
// lifts the lock, and the purchase is looked up only if neither flag has settled the answer.
bool lockedForBuyers(const tk::Json& freeFlag, const TestSeriesData& series)
{
    return shownValue(freeFlag) == u"0" && shownValue(series.isPaid) != u"1" &&
           !TestHelper::isTestSeriesPurchased(series);
}

// The owner must not have a layout yet, as it gets one here. Adding the card to it makes the owner
// the card's parent.
void placeCard(QWidget* owner, QWidget* card, int lockSize)
{
    if (lockSize > 0)
        (void)new LockOverlay(card, lockSize);
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

} // namespace test_card
