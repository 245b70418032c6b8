#include "app/ui/test_card_parts.h"

#include "app/config/screen_factories.h"
#include "app/config/style/material_icon.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_helper.h"
#include "app/models/tests/test_pdf_data.h"
#include "app/models/tests/test_series_data.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/widget_colors.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/media/theme.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/time/clock.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>

namespace test_card {
namespace {

const QColor kCardColor{0xFF, 0xFF, 0xFF};
const QColor kCaptionColor{0x75, 0x75, 0x75};
const QColor kStatusColor{0xE5, 0x39, 0x35};
const QColor kLockColor{0x9E, 0x9E, 0x9E};
constexpr MaterialIcon kLockIcon{0xE897};
constexpr int kFigureIconSide = 24;
constexpr double kTitleSize = 16;
constexpr double kValueSize = 14;
constexpr double kCaptionSize = 12;

QLabel* figureIcon(const QString& asset)
{
    auto* icon = new QLabel;
    icon->setFixedSize(kFigureIconSide, kFigureIconSide);
    icon->setScaledContents(true);
    // Each picture is read once for all the cards.
    static QHash<QString, QPixmap> pictures;
    auto found = pictures.find(asset);
    if (found == pictures.end())
        found = pictures.insert(asset, QPixmap(AssetHelper::commonImage(asset).resourcePath()));
    icon->setPixmap(*found);
    return icon;
}

QWidget* figure(const QString& asset, const QString& value, const QString& caption, FigureLayout layout)
{
    auto* box = new QWidget;
    auto* valueText = new QLabel(value);
    tk::setThemeFont(valueText, kValueSize, QFont::DemiBold);
    auto* captionText = new QLabel(caption);
    tk::setThemeFont(captionText, kCaptionSize);
    setTextColor(captionText, kCaptionColor);
    if (layout == FigureLayout::stacked) {
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        column->addWidget(figureIcon(asset), 0, Qt::AlignHCenter);
        column->addWidget(valueText, 0, Qt::AlignHCenter);
        column->addWidget(captionText, 0, Qt::AlignHCenter);
        return box;
    }
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    grid->addWidget(figureIcon(asset), 0, 0, 2, 1, Qt::AlignVCenter);
    grid->addWidget(valueText, 0, 1);
    grid->addWidget(captionText, 1, 1);
    return box;
}

// Keeps the lock over the whole card as the card is laid out.
class LockOverlay final : public QWidget {
public:
    LockOverlay(QWidget* card, int size) : QWidget(card)
    {
        setObjectName(QStringLiteral("testCardLock"));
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
        if (event->type() == QEvent::Resize && watched == parentWidget()) {
            setGeometry(parentWidget()->rect());
            raise();
        }
        return false;
    }
};

// The card's rounded, bordered background, kept under the contents at the
// card's size.
class CardSurface final : public QWidget {
public:
    explicit CardSurface(QWidget* card) : QWidget(card)
    {
        setObjectName(QStringLiteral("testCardSurface"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(
            QStringLiteral("#testCardSurface { background: %1; border: 1px solid #E0E0E0; border-radius: 10px; }")
                .arg(kCardColor.name()));
        card->installEventFilter(this);
        setGeometry(card->rect());
        lower();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == parentWidget())
            setGeometry(parentWidget()->rect());
        return false;
    }
};

} // namespace

QString windowStatus(const QDateTime& opens, const QDateTime& closes, const QDateTime& now, EqualTimes equalTimes)
{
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
    if (!test.dateTime || !test.enddatetime)
        return {};
    return windowStatus(*test.dateTime, *test.enddatetime, tk::now(), equalTimes);
}

QString shownValue(const tk::Json& value)
{
    return value.is_null() ? QString() : tk::dartText(value);
}

QWidget* cardSurface(QBoxLayout*& column)
{
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("testCard"));
    // The rounded surface is a childless layer under the contents, so its
    // style sheet is not carried down to every widget of the card.
    (void)new CardSurface(card);
    column = new QVBoxLayout(card);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);
    return card;
}

QLabel* titleText(const QString& title)
{
    auto* text = new QLabel(title);
    text->setObjectName(QStringLiteral("testCardTitle"));
    tk::setThemeFont(text, kTitleSize, QFont::DemiBold);
    text->setWordWrap(true);
    // Two lines at most; a longer name is cut at the second line's end.
    text->setMaximumHeight(2 * QFontMetrics(text->font()).lineSpacing() + 2);
    return text;
}

QWidget* figuresRow(const QString& minutes, const QString& questions, const QString& marks, FigureLayout layout)
{
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(figure(QStringLiteral("test_minutes.png"), minutes, QStringLiteral("Minutes"), layout));
    line->addStretch();
    line->addWidget(figure(QStringLiteral("test_questions.png"), questions, QStringLiteral("Questions"), layout));
    line->addStretch();
    line->addWidget(figure(QStringLiteral("test_marks.png"), marks, QStringLiteral("Marks"), layout));
    return row;
}

void addHead(QBoxLayout* column, const CardHead& head)
{
    column->addWidget(titleText(head.title));
    column->addWidget(figuresRow(head.minutes, head.questions, head.marks, head.layout));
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
    text->setObjectName(QStringLiteral("testCardStatus"));
    tk::setThemeFont(text, kValueSize, QFont::Medium);
    setTextColor(text, kStatusColor);
    return text;
}

QWidget* liveBox(const QString& text)
{
    auto* box = new QLabel(text);
    box->setObjectName(QStringLiteral("testCardLiveBox"));
    tk::setThemeFont(box, kCaptionSize, QFont::Medium);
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
        found = icons.insert(asset, QIcon(AssetHelper::commonImage(asset).resourcePath()));
    button->setIcon(*found);
    button->setIconSize(QSize(side, side));
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    QObject::connect(button, &QPushButton::clicked, button,
                     [onPressed = std::move(onPressed)] { tk::guarded([&onPressed] { onPressed(); }); });
    return button;
}

void openPdfViewer(const QWidget* context, const PdfToOpen& pdf)
{
    const QVariantMap group = {{QStringLiteral("thumbnail"), pdf.groupThumbnail},
                               {QStringLiteral("name"), pdf.groupName},
                               {QStringLiteral("type"), pdf.groupType}};
    // The players hide the save options and the bar; a card shows both.
    moveTo(context,
           ScreenFactories::shared().make({ScreenId::MyPDFViewer,
                                           {group, pdf.title, pdf.id, pdf.link, pdf.saveFlag, false, true, QVariant(),
                                            pdf.imageLink.isEmpty() ? QVariant() : QVariant(pdf.imageLink)}}));
}

bool lockedForBuyers(const tk::Json& freeFlag, const TestSeriesData& series)
{
    return shownValue(freeFlag) == u"0" && shownValue(series.isPaid) != u"1" &&
           !TestHelper::isTestSeriesPurchased(series);
}

void placeCard(QWidget* owner, QWidget* card, int lockSize)
{
    if (lockSize > 0)
        (void)new LockOverlay(card, lockSize);
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

} // namespace test_card
