/*
 * Decides which lines, pictures and actions an item gets, then measures, places and paints them
 * without child widgets. The constructor fills the optional texts and the action list,
 * updateFonts() gives them fonts and sizes, place() turns sizes into rectangles, and paint() draws
 * from those. The calls must come in that order, and a font change needs updateFonts() and then
 * place() again. m_actions holds the shortcuts first and the buttons after them; m_shortcuts is
 * the boundary that measuring, placing and painting share.
 */
#include "app/ui/tiles/folder_level_courses/folder_tile_sub_title.h"

#include "app/config/flavor_config.h"
#include "app/helpers/asset_helper.h"
#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/content_openers.h"
#include "app/helpers/security.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/all_course_data.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/label_text_size.h"
#include "app/ui/material_icon_font.h"
#include "app/ui/pdf_option_bottom_sheet.h"
#include "app/ui/picture_or_icon.h"
#include "app/ui/prepared_line.h"
#include "app/ui/tiles/folder_level_courses/content_card_rules.h"
#include "app/ui/tiles/folder_level_courses/folder_tile_files_count.h"
#include "toolkit/async/detach.h"
#include "toolkit/media/theme.h"
#include "toolkit/navigation/navigator.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>

#include <algorithm>

namespace {

constexpr quint32 kSubTitleGrey = 0xFF757575;
constexpr quint32 kSubTitleRed = 0xFFE53935;
constexpr MaterialIcon kTimerIcon{0xE425};
constexpr MaterialIcon kDoneIcon{0xE86C};
// Between the title and the first line, and between lines.
constexpr int kLineGap = 4;
// Between the duration and the date in the video row's left column.
constexpr int kVideoColumnGap = 2;
constexpr int kSmallIconSide = 14;
// The gap after a small icon, before its text.
constexpr int kSmallIconGap = 4;
constexpr int kWatchedSide = 22;
// A shortcut's tap area, its picture centred in it: an auto-raised tool
// button's size for a 24-pixel icon.
constexpr QSize kShortcutSize(32, 31);
constexpr int kShortcutPictureSide = 24;
constexpr int kButtonGap = 6;
// The premiere box's edge and padding.
constexpr int kPremiereBorder = 1;
constexpr int kPremierePaddingX = 6;
constexpr int kPremierePaddingY = 2;
constexpr double kPremiereRadius = 4;

// Trims first, so a field holding just spaces counts as blank and adds no line or action.
bool isBlank(const tk::Json& value)
{
    return courseText(value).trimmed().isEmpty();
}

// Neither blank nor "-1".
bool isSet(const tk::Json& value)
{
    return !isBlank(value) && courseText(value) != u"-1";
}

// Without a configured message an empty text is handed on.
void showPurchaseMessage(const QWidget* context)
{
    UIHelper::showMessage(context, FlavorConfig::instance().purchaseCourseMessage.value_or(QString()));
}

// The clock before a duration, scaled once: a list shows it on every video.
QPixmap durationPicture()
{
    // The key names neither size nor pixel ratio, which works because both are fixed here (14
    // pixels, ratio 1); a variable one would have to go into the key. The cache may drop entries,
    // so a miss builds the picture again.
    const QString key = QStringLiteral("folderTileDuration");
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = pictureOrIconPixmap(AssetHelper::duration(), kSmallIconSide, kListInfoIconColor, 1)
                      .scaled(kSmallIconSide, kSmallIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

// A shortcut's picture fitted to its icon square.
QPixmap shortcutPicture(const AssetImage& picture, qreal ratio)
{
    QPixmap shown = pictureOrIconPixmap(picture, kShortcutPictureSide, listActionIconColor(), ratio);
    if (shown.isNull() || shown.deviceIndependentSize().toSize() == QSize(kShortcutPictureSide, kShortcutPictureSide))
        return shown;
    // Scaling counts device pixels: at a ratio of 1.5 the side is 36, and setting the ratio
    // afterwards makes it 24 again in layout units. A picture twice as wide as high becomes 24 by
    // 12 and is centred when painted.
    const int side = int(kShortcutPictureSide * ratio);
    shown = shown.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(ratio);
    return shown;
}

// A framed label keeps half an "x" clear on each side of its text.
int premiereIndent(const QFont& font)
{
    // With an "x" 7 pixels wide this gives 3. Measuring and placing the premiere box both use it,
    // so the text fits its frame exactly.
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2;
}

QPoint centredIn(const QRect& box, QSize size)
{
    // A 24 by 24 picture in the 32 by 31 tap area lands 4 from the left and 3 from the top.
    return {box.left() + (box.width() - size.width()) / 2, box.top() + (box.height() - size.height()) / 2};
}

} // namespace

FolderTileSubTitle::FolderTileSubTitle(QWidget* owner, const CourseRecordData& item, const AllCourseData& course,
                                       const FolderCourseContentConfig& labels, Properties p)
    : m_owner(owner)
{
    // Refers into the by-value parameter `p`, so it must not be kept beyond the constructor.
    const QString& kind = p.kind;
    const bool showsDates = FlavorConfig::instance().showDateTimeInCourseContent.value_or(false);
    // Yields no line at all, rather than an empty one, when the flavor does not ask for dates; an
    // unset flag counts as no.
    const auto dateLine = [&] {
        return showsDates
                   ? std::optional<Text>(Text{
                         .text = courseText(item.dateAndTime), .size = 12, .color = QColor::fromRgba(kSubTitleGrey)})
                   : std::nullopt;
    };
    if (kind == u"folder") {
        const QString counts = folderTileFilesCount(item, labels);
        // Empty counts leave m_line unset, so the folder reserves no line for them.
        if (!counts.isEmpty())
            m_line = Text{.text = counts, .color = QColor::fromRgba(kSubTitleGrey), .scaled = false};
    } else if (kind == u"pdf" || kind == u"doc") {
        if (p.available) {
            m_line = dateLine();
        } else {
            // This date shows whatever the flavor's date setting is, because it tells when the
            // document opens.
            m_line = Text{.text = QStringLiteral("Accessible on : ") + courseText(item.dateAndTime),
                          .weight = QFont::Bold,
                          .color = QColor::fromRgba(kSubTitleRed)};
        }
    }
    // The other kinds leave here with no actions and m_shortcuts at 0, so the loops over shortcuts
    // and buttons do nothing for them.
    if (kind != u"video")
        return;

    // The actions run later than this constructor and can be copied out of the list, so they hold
    // the card weakly and check it before use.
    QPointer<QWidget> self = owner;
    // Runs `action`, or shows the purchase message on a locked item.
    const auto gated = [self, locked = p.locked](std::function<void()> action) {
        return [self, locked, action = std::move(action)] {
            if (!self)
                return;
            if (locked)
                showPurchaseMessage(self);
            else
                action();
        };
    };

    if (!isBlank(item.maxTimeAllowed)) {
        m_timeAllowed = Text{.text = QStringLiteral("Time Allowed: ") + courseText(item.maxTimeAllowed),
                             .color = QColor::fromRgba(kSubTitleGrey)};
    }
    if (!isBlank(item.duration))
        m_duration = Text{.text = courseText(item.duration), .color = QColor::fromRgba(kSubTitleGrey)};
    // A video that is not out yet has its date in the premiere line instead.
    if (p.available)
        m_date = dateLine();
    const qreal ratio = owner->devicePixelRatioF();
    if (!isBlank(item.studyMaterialLink)) {
        // The link is copied as text, since `item` is the caller's and need not outlive the
        // constructor. It is decrypted on the tap, and a failure there becomes a message instead
        // of an exception leaving the action.
        m_actions.append({.name = QStringLiteral("Study material"),
                          .toolTip = QStringLiteral("Study material"),
                          .run = gated([self, link = courseText(item.studyMaterialLink)] {
                              try {
                                  ContentOpeners::standard().webView(self, Security::decrypt(link));
                              } catch (const CipherError& error) {
                                  UIHelper::showMessage(self, QString::fromUtf8(error.what()));
                              }
                          })});
        // Pictures are appended in step with the actions: paint() uses one index for both lists,
        // so a shortcut without its entry here would shift the others.
        m_shortcutPictures.append(shortcutPicture(AssetHelper::contentStudyMaterial(), ratio));
    }
    const bool firstPdf = !isBlank(item.pdfLink);
    const bool secondPdf = !isBlank(item.pdfLink2);
    // One shortcut serves both links; the sheet is told which of the two exist.
    if (firstPdf || secondPdf) {
        m_actions.append(
            {.name = QStringLiteral("PDF"),
             .toolTip = QStringLiteral("PDF"),
             .run = gated([self, item, course, firstPdf, secondPdf] {
                 // Closes the sheet, then opens the chosen PDF with its
                 // own summary link.
                 const auto open = [self, item, course](const tk::Json& link, const tk::Json& summary) {
                     return [self, item, course, link, summary] {
                         // Checked again because the sheet stays open until the user chooses, and
                         // the card may be gone by then.
                         if (!self)
                             return;
                         tk::Navigator::of(self).pop();
                         // The captured record is const, so a copy takes the summary link that
                         // belongs to the chosen PDF.
                         CourseRecordData chosen = item;
                         chosen.pdfSummaryLink = summary;
                         try {
                             ContentOpeners::standard().pdf(self, chosen, course, Security::decrypt(courseText(link)));
                         } catch (const CipherError& error) {
                             UIHelper::showMessage(self, QString::fromUtf8(error.what()));
                         }
                     };
                 };
                 (void)BottomSheetHelper().showCustomBottomSheet(self, false, [=] {
                     return new PdfOptionBottomSheet(firstPdf, secondPdf, open(item.pdfLink, item.pdfSummaryLink),
                                                     open(item.pdfLink2, item.pdf2SummaryLink));
                 });
             })});
        m_shortcutPictures.append(shortcutPicture(AssetHelper::contentPdf(), ratio));
    }
    // Fixes the boundary between shortcuts and buttons. A new shortcut must be appended above this
    // line, a new button below it; otherwise it is measured and drawn as the wrong sort.
    m_shortcuts = int(m_actions.size());
    // Set before the early return below, so an unreleased video can carry the mark too.
    m_watched = content_card_rules::isWatched(item, p.completedIds);

    if (!p.available) {
        m_premiere = Text{.text = QStringLiteral("Premieres ") + courseText(item.dateAndTime),
                          .color = QColor::fromRgba(kSubTitleRed)};
        // Leaves a video that is not out yet without buttons, while its shortcuts stay usable.
        return;
    }
    m_buttonLook = {.fill = FlavorConfig::instance().primaryColor.value_or(tk::Color(0xFF1565C0)).argb(),
                    .label = 0xFFFFFFFF,
                    .radius = 6};
    m_actions.append({.name = QStringLiteral("Watch   "), .run = gated(p.onWatch), .labelled = true});
    // A blank id or "-1" means that no test belongs to the video; the quiz below follows the same
    // rule.
    if (isSet(item.testTitleId)) {
        m_actions.append({.name = QStringLiteral("Attempt test"),
                          .run = gated([self, bought = courseText(item.isPurchased) == u"1",
                                        testId = courseText(item.testTitleId), thumbnail = courseText(item.thumbnail)] {
                              TestHelper::openTest(self, bought, testId, thumbnail);
                          }),
                          .labelled = true});
    }
    if (isSet(item.quizTitleId)) {
        m_actions.append({.name = QStringLiteral("Attempt quiz"),
                          .run = gated([self, quizId = courseText(item.quizTitleId), title = courseText(item.title)] {
                              tk::detach(ContentOpeners::standard().quiz(self, quizId, title));
                          }),
                          .labelled = true});
    }
}

// Must run before place(), and again whenever the owner's font changes, because the sizes and
// shaped texts below belong to one font.
void FolderTileSubTitle::updateFonts()
{
    for (std::optional<Text>* text : {&m_line, &m_timeAllowed, &m_duration, &m_date, &m_premiere}) {
        if (!*text)
            continue;
        if ((*text)->scaled) {
            (*text)->font = tk::themeFont(m_owner, (*text)->size, (*text)->weight);
        } else {
            (*text)->font = QApplication::font();
            (*text)->font.setPixelSize(int((*text)->size));
        }
        (*text)->room = labelTextSize((*text)->font, (*text)->text);
        (*text)->shaped = preparedLine((*text)->text, (*text)->font);
    }
    m_buttonFont = folder_card_parts::buttonFont(m_owner->font(), m_buttonLook);
    // Rebuilt with one entry per action. Shortcuts get an empty size as a filler, so that a
    // button's index in m_actions also finds its size here.
    m_buttonSizes.clear();
    for (const Action& action : m_actions)
        m_buttonSizes.append(action.labelled ? folder_card_parts::buttonSize(action.name, m_buttonLook, m_buttonFont)
                                             : QSize());
    // These two come last, as they add up the rooms and button sizes set above.
    m_minimumWidth = measureMinimumWidth();
    m_height = measureHeight();
}

// Any one part is enough: a finished mark alone still gets a row.
bool FolderTileSubTitle::hasVideoRow() const
{
    return m_duration || m_date || m_shortcuts > 0 || m_watched;
}

// The row is as high as its tallest part. A duration of 16 over a date of 14 makes 16 + 2 + 14 =
// 32, more than a shortcut's 31; the duration alone beside a shortcut gives 31.
int FolderTileSubTitle::videoRowHeight() const
{
    int left = m_duration ? m_duration->height() : 0;
    if (m_date)
        left += (m_duration ? kVideoColumnGap : 0) + m_date->height();
    int height = left;
    if (m_shortcuts > 0)
        height = std::max(height, kShortcutSize.height());
    if (m_watched)
        height = std::max(height, kWatchedSide);
    return height;
}

// The shortcuts and the mark at the row's end, with the gaps before them.
int FolderTileSubTitle::videoRowRightWidth() const
{
    // An item gets a gap before it unless it opens the row. A duration, two shortcuts and the mark
    // give 4 + 32 + 4 + 32 + 4 + 22 = 98; without duration and date the first gap falls away,
    // leaving 94. placeVideoRow() must apply the same rule.
    int width = 0;
    const auto add = [&](int itemWidth) { width += (width > 0 || m_duration || m_date ? kLineGap : 0) + itemWidth; };
    for (int i = 0; i < m_shortcuts; ++i)
        add(kShortcutSize.width());
    if (m_watched)
        add(kWatchedSide);
    return width;
}

// Needs m_premiere to be set; the callers check it. With an indent of 3, each side takes 1 + 6 + 3
// = 10, so a text of 120 by 16 gets a box of 140 by 22.
QSize FolderTileSubTitle::premiereBoxSize() const
{
    const int sides = kPremiereBorder + kPremierePaddingX + premiereIndent(m_premiere->font);
    return {m_premiere->width() + 2 * sides, m_premiere->height() + 2 * (kPremiereBorder + kPremierePaddingY)};
}

// Starts past the shortcuts, which belong to the video row. Two buttons of 90 and 110 need 90 + 6
// + 110 = 206.
int FolderTileSubTitle::buttonsWidth() const
{
    int width = 0;
    for (qsizetype i = m_shortcuts; i < m_actions.size(); ++i)
        width += (width > 0 ? kButtonGap : 0) + m_buttonSizes[i].width();
    return width;
}

int FolderTileSubTitle::buttonsHeight() const
{
    int tallest = 0;
    for (qsizetype i = m_shortcuts; i < m_actions.size(); ++i)
        tallest = std::max(tallest, m_buttonSizes[i].height());
    return tallest;
}

// The buttons stay on one line, so their whole row counts.
int FolderTileSubTitle::measureMinimumWidth() const
{
    int widest = buttonsWidth();
    if (m_line)
        widest = std::max(widest, m_line->width());
    if (m_timeAllowed)
        widest = std::max(widest, kSmallIconSide + kSmallIconGap + m_timeAllowed->width());
    if (hasVideoRow()) {
        int left = m_duration ? kSmallIconSide + kSmallIconGap + m_duration->width() : 0;
        if (m_date)
            left = std::max(left, m_date->width());
        // The left column is as wide as the wider of its two lines: a duration text of 40 needs 14
        // + 4 + 40 = 58, a date of 70 wins, and with 98 at the right the row needs 168.
        widest = std::max(widest, left + videoRowRightWidth());
    }
    if (m_premiere)
        widest = std::max(widest, premiereBoxSize().width());
    return widest;
}

// Lists the lines under the same conditions and with the same heights as place(); a line added to
// one must be added to the other, or the card reserves the wrong height.
int FolderTileSubTitle::measureHeight() const
{
    QList<int> lines;
    if (m_line)
        lines.append(m_line->height());
    if (m_timeAllowed)
        lines.append(std::max(kSmallIconSide, m_timeAllowed->height()));
    if (hasVideoRow())
        lines.append(videoRowHeight());
    if (m_premiere)
        lines.append(premiereBoxSize().height());
    if (m_actions.size() > m_shortcuts)
        lines.append(buttonsHeight());
    // Starts with the gap under the title. Lines of 16, 32 and 30 give 4 + 16 + 4 + 32 + 4 + 30 =
    // 90; with no lines the height is 4.
    int height = kLineGap;
    for (qsizetype i = 0; i < lines.size(); ++i)
        height += (i > 0 ? kLineGap : 0) + lines[i];
    return height;
}

void FolderTileSubTitle::place(const QRect& area)
{
    const int left = area.left();
    const int width = area.width();
    int top = area.top() + kLineGap;
    bool first = true;
    // The top of the next line `height` high.
    const auto nextLine = [&](int height) {
        if (!first)
            top += kLineGap;
        first = false;
        const int at = top;
        top += height;
        return at;
    };
    if (m_line)
        m_line->rect = QRect(left, nextLine(m_line->height()), width, m_line->height());
    if (m_timeAllowed) {
        const int height = std::max(kSmallIconSide, m_timeAllowed->height());
        const int at = nextLine(height);
        m_timerIcon = QRect(left, at + (height - kSmallIconSide) / 2, kSmallIconSide, kSmallIconSide);
        m_timeAllowed->rect =
            QRect(left + kSmallIconSide + kSmallIconGap, at, width - kSmallIconSide - kSmallIconGap, height);
    }
    if (hasVideoRow())
        placeVideoRow(left, nextLine(videoRowHeight()), width);
    if (m_premiere) {
        const QSize box = premiereBoxSize();
        // The box keeps its own measured width and does not stretch to the area.
        m_premiereBox = QRect(QPoint(left, nextLine(box.height())), box);
        // Takes off just what premiereBoxSize() added, so the text is left with its measured room.
        const int sides = kPremiereBorder + kPremierePaddingX + premiereIndent(m_premiere->font);
        m_premiere->rect = m_premiereBox.adjusted(sides, kPremiereBorder + kPremierePaddingY, -sides,
                                                  -(kPremiereBorder + kPremierePaddingY));
    }
    if (m_actions.size() > m_shortcuts) {
        const int at = nextLine(buttonsHeight());
        int x = left;
        for (qsizetype i = m_shortcuts; i < m_actions.size(); ++i) {
            // Relies on m_buttonSizes having an entry for each action, which updateFonts()
            // provides.
            m_actions[i].rect = QRect(QPoint(x, at), m_buttonSizes[i]);
            x += m_buttonSizes[i].width() + kButtonGap;
        }
    }
}

// Anchors the shortcuts and mark at the right end and gives the rest to the left column. With a
// width of 300 and 98 at the right, the column gets 202; in a row too narrow for both it shrinks
// to 0, not below.
void FolderTileSubTitle::placeVideoRow(int left, int top, int width)
{
    const int height = videoRowHeight();
    const int right = videoRowRightWidth();
    const int columnWidth = std::max(0, width - right);
    // A lone line of the left column is centred in the row, as both together
    // fill it.
    if (m_duration && m_date) {
        m_duration->rect = QRect(left, top, columnWidth, m_duration->height());
        m_date->rect = QRect(left, top + m_duration->height() + kVideoColumnGap, columnWidth, m_date->height());
    } else if (m_date) {
        m_date->rect = QRect(left, top, columnWidth, height);
    } else if (m_duration) {
        m_duration->rect = QRect(left, top, columnWidth, height);
    }
    if (m_duration) {
        const QRect line = m_duration->rect;
        // The picture takes the start of the line just placed and the text moves 18 to the right,
        // so this has to follow the placing above.
        m_durationPicture =
            QRect(line.left(), line.top() + (line.height() - kSmallIconSide) / 2, kSmallIconSide, kSmallIconSide);
        m_duration->rect = line.adjusted(kSmallIconSide + kSmallIconGap, 0, 0, 0);
    }
    int x = left + width - right;
    const auto nextItem = [&](int itemWidth) {
        // The same gap rule as in videoRowRightWidth(). In the 300 wide example `x` starts at 202
        // from the left, the shortcuts land at 206 and 242 and the mark at 278, ending exactly at
        // 300.
        if (x > left + width - right || m_duration || m_date)
            x += kLineGap;
        const int at = x;
        x += itemWidth;
        return at;
    };
    for (int i = 0; i < m_shortcuts; ++i)
        m_actions[i].rect =
            QRect(QPoint(nextItem(kShortcutSize.width()), top + (height - kShortcutSize.height()) / 2), kShortcutSize);
    if (m_watched)
        m_watchedMark = QRect(nextItem(kWatchedSide), top + (height - kWatchedSide) / 2, kWatchedSide, kWatchedSide);
}

// The pointers lead into this object's own members, so they serve for immediate use and must not
// be stored.
QList<const FolderTileSubTitle::Text*> FolderTileSubTitle::shownTexts() const
{
    QList<const Text*> shown;
    for (const std::optional<Text>* text : {&m_line, &m_timeAllowed, &m_duration, &m_date, &m_premiere})
        if (*text)
            shown.append(&**text);
    return shown;
}

void FolderTileSubTitle::paint(QPainter& painter) const
{
    for (const Text* text : shownTexts()) {
        painter.setFont(text->font);
        painter.setPen(text->color);
        // Left and centred in its room, cut at the room's edge as drawText
        // would cut it.
        const QSizeF size = text->shaped.size();
        // drawStaticText() takes a point and knows no rectangle, so the vertical centring is
        // worked out here.
        const QPointF at(text->rect.left(), text->rect.top() + (text->rect.height() - size.height()) / 2);
        const bool overflows = size.width() > text->rect.width();
        // Clipping just the texts that are too wide spares the others a save and restore.
        // Intersecting keeps a clip that the caller has already set.
        if (overflows) {
            painter.save();
            painter.setClipRect(text->rect, Qt::IntersectClip);
        }
        painter.drawStaticText(at, text->shaped);
        if (overflows)
            painter.restore();
    }
    // Icons are drawn once and kept: a glyph is shaped anew on every paint.
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (m_timeAllowed) {
        painter.drawPixmap(m_timerIcon.topLeft(),
                           materialIconPixmap(kTimerIcon, kSmallIconSide, QColor::fromRgba(kSubTitleGrey), ratio));
    }
    if (m_duration)
        painter.drawPixmap(m_durationPicture.topLeft(), durationPicture());
    if (m_premiere) {
        // Restored afterwards so that the pen, brush and antialiasing do not carry over to what is
        // drawn next.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor::fromRgba(kSubTitleRed), kPremiereBorder));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen is centred on its path; moving the path in by half a pixel keeps the
        // frame on whole pixels and inside the box.
        painter.drawRoundedRect(QRectF(m_premiereBox).adjusted(0.5, 0.5, -0.5, -0.5), kPremiereRadius, kPremiereRadius);
        painter.restore();
    }
    for (int i = 0; i < m_shortcuts; ++i) {
        const QPixmap& picture = m_shortcutPictures[i];
        // A shortcut without a picture is skipped here, yet its action keeps its rectangle and can
        // still be tapped.
        if (!picture.isNull())
            painter.drawPixmap(centredIn(m_actions[i].rect, picture.deviceIndependentSize().toSize()), picture);
    }
    if (m_watched) {
        painter.drawPixmap(m_watchedMark.topLeft(),
                           materialIconPixmap(kDoneIcon, kWatchedSide, QColor::fromRgba(kSubTitleRed), ratio));
    }
    for (qsizetype i = m_shortcuts; i < m_actions.size(); ++i)
        folder_card_parts::paintButton(painter, m_actions[i].rect, m_actions[i].name, m_buttonLook, m_buttonFont);
}

// Leaves out lines whose text is empty, such as a date line for a record without a date, although
// these are placed like the others. The rectangles are those of the last place().
QList<FolderTileSubTitle::ShownText> FolderTileSubTitle::lines() const
{
    QList<ShownText> shown;
    for (const Text* text : shownTexts())
        if (!text->text.isEmpty())
            shown.append({text->text, text->rect});
    return shown;
}
