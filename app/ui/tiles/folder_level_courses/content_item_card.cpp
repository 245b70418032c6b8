/*
 * Draws one course item as a single widget and turns taps, keys and screen reader presses into
 * opening it. Fonts are measured first, partsAt() then derives every rectangle from a width, and
 * place() hands the sub-title its area so that its action rectangles are current before they are
 * painted or hit-tested. Mouse, keyboard and accessibility presses all meet in activate(), which
 * either runs an action of the sub-title or goes through open() to the content router. A target is
 * an action's index, or a negative value for the card or for nothing.
 */
#include "app/ui/tiles/folder_level_courses/content_item_card.h"

#include "app/config/flavor_config.h"
#include "app/config/records/folder_course_content_config.h"
#include "app/helpers/course_content_material_type.h"
#include "app/helpers/folder_course_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/course_text.h"
#include "app/ui/card_box_paint.h"
#include "app/ui/label_text_size.h"
#include "app/ui/tiles/folder_level_courses/content_card_rules.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/color/qcolor.h"
#include "toolkit/media/theme.h"
#include "toolkit/text/dart_text.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kCardGap = 10;
constexpr double kContentCardRadius = 12;
const QColor kContentCardEdge(0xFFE0E0E0);
const QColor kContentCardTitle(0xFF212121);
constexpr double kContentTitleSize = 16;
constexpr double kAttemptedSize = 14;
constexpr auto kContentTextWeight = QFont::DemiBold;
// The card's own font, which a change of text scale reaches as a font
// change; the lines take their sizes from the theme.
constexpr double kContentCardFontSize = 13;
// Of the thumbnail and the text column, in parts of the row.
constexpr int kThumbnailParts = 3;
constexpr int kRowParts = 10;

QColor primaryColor()
{
    return tk::toQColor(FlavorConfig::instance().primaryColor.value_or(tk::Color(0xFF1565C0)));
}

} // namespace

// Members are initialised in the order the class declares them: m_properties comes first because
// the rest read from it, the parameter having been moved from, and m_available and m_locked come
// before the thumbnail and sub-title that take them. Moving one in the header can hand an unset
// value to another. The watch callback holds `this`, which stays valid because the card can be
// neither copied nor moved.
ContentItemCard::ContentItemCard(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_properties(std::move(properties)),
      m_available(content_card_rules::isAvailable(m_properties.item)),
      m_locked(content_card_rules::isLocked(m_properties.item, m_properties.course)),
      m_title(courseText(m_properties.item.title), 1, font()),
      m_thumbnail(this, content_card_rules::kind(m_properties.item), tk::dartText(m_properties.item.thumbnail),
                  m_locked, m_properties.item),
      m_subTitle(this, m_properties.item, m_properties.course,
                 FlavorConfig::instance().folderCourseContentConfig.value_or(FolderCourseContentConfig{}),
                 {.kind = content_card_rules::kind(m_properties.item),
                  .locked = m_locked,
                  .available = m_available,
                  .completedIds = m_properties.completedIds,
                  .onWatch = [this] { openThroughRouter(false, true); }})
{
    installPaintedPartsAccessibility();
    const CourseRecordData& item = m_properties.item;
    setObjectName(m_properties.inSubFolder ? QStringLiteral("SubFolderContentTile")
                                           : QStringLiteral("FolderCourseContentTile"));
    setAccessibleName(courseText(item.title));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    const bool subjective =
        course_content_material_type::fromJson(item.materialType) == CourseContentMaterialType::subjectiveTest;
    // Settled before the fonts are set below, because updateFonts() adds the room for "Attempted"
    // only when this is already true.
    m_attempted = m_properties.inSubFolder && subjective && m_properties.completedIds &&
                  m_properties.completedIds->contains(courseText(item.testTitleId));
    // A font that changes here measures the parts through changeEvent.
    const QFont before = font();
    tk::setThemeFont(this, kContentCardFontSize);
    // Qt sends no font change when the new font equals the old one, so the first measuring has to
    // be done here in that case.
    if (font() == before)
        updateFonts();
}

// Takes every size that depends on the font. The sub-title gets its fonts before its width and
// height are read, as both are kept here for partsAt() and the size hints.
void ContentItemCard::updateFonts()
{
    m_title.setFont(tk::themeFont(this, kContentTitleSize, kContentTextWeight));
    m_attemptedFont = tk::themeFont(this, kAttemptedSize, kContentTextWeight);
    m_subTitle.updateFonts();
    m_textMinimum = m_subTitle.minimumWidth();
    m_textBelowTitle = m_subTitle.height();
    if (m_attempted) {
        const QSize attempted = labelTextSize(m_attemptedFont, QStringLiteral("Attempted"));
        m_textMinimum = std::max(m_textMinimum, attempted.width());
        m_attemptedHeight = attempted.height();
        m_textBelowTitle += m_attemptedHeight;
    }
    // The width may be the same as before, yet the lines have new heights, so the next place()
    // must not take its early return.
    m_placedWidth = -1;
}

ContentItemCard::Parts ContentItemCard::partsAt(int width) const
{
    // The row shares what its gap leaves by parts, as a box layout does,
    // and the text column never goes below its widest line.
    const QMargins margins = contentsMargins();
    const int left = margins.left() + kCardGap;
    const int top = margins.top() + kCardGap;
    // The three gaps are the ones left of the thumbnail, between it and the text, and right of the
    // text. A card narrower than these shares 0, not a negative width.
    const int shared = std::max(0, width - margins.left() - margins.right() - 3 * kCardGap);
    int thumbnailWidth = (shared * kThumbnailParts + kRowParts / 2) / kRowParts;
    if (shared - thumbnailWidth < m_textMinimum)
        thumbnailWidth = std::max(0, shared - m_textMinimum);
    const int textLeft = left + thumbnailWidth + kCardGap;
    const int textWidth = shared - thumbnailWidth;
    Parts laid;
    laid.thumbnail = QRect(left, top, thumbnailWidth, FolderTileThumbNail::heightForWidth(thumbnailWidth));
    laid.title = QRect(textLeft, top, textWidth, m_title.heightAt(textWidth));
    // QRect::bottom() is the last row inside the rectangle, so one is added to start right below
    // it.
    laid.subTitle = QRect(textLeft, laid.title.bottom() + 1, textWidth, m_subTitle.height());
    if (m_attempted)
        laid.attempted = QRect(textLeft, laid.subTitle.bottom() + 1, textWidth, m_attemptedHeight);
    const int column = laid.title.height() + m_textBelowTitle;
    // The taller of the picture and the text column decides the height, with a gap above and
    // below.
    laid.height = margins.top() + margins.bottom() + 2 * kCardGap + std::max(laid.thumbnail.height(), column);
    return laid;
}

int ContentItemCard::heightForWidth(int width) const
{
    return partsAt(width).height;
}

QSize ContentItemCard::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // Works back from the text's 7 parts to the whole row. A title 210 wide needs 210 * 10 / 7 =
    // 300 to share, so the hint is 330 with the gaps, and partsAt(330) gives the text 210 again.
    const int width = margins.left() + margins.right() + 3 * kCardGap +
                      std::max(m_textMinimum, m_title.naturalWidth()) * kRowParts / (kRowParts - kThumbnailParts);
    return {width, heightForWidth(width)};
}

QSize ContentItemCard::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // Leaves no room for the thumbnail: at this width partsAt() gives all of the shared room to
    // the widest line and the picture is 0 wide.
    const int width = margins.left() + margins.right() + 3 * kCardGap + m_textMinimum;
    return {width, heightForWidth(width)};
}

// Called by everything that reads the action rectangles, as a query may come before the first
// resize or paint. The width is all it compares, so a change that moves the parts at the same
// width has to set m_placedWidth to -1.
void ContentItemCard::place() const
{
    if (m_placedWidth == width())
        return;
    m_placedWidth = width();
    m_subTitle.place(partsAt(width()).subTitle);
}

void ContentItemCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void ContentItemCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateFonts();
    // New margins shift the parts without a change of width, so the kept placement is dropped. The
    // size hints depend on the same values, and updateGeometry() has the parent layout ask for
    // them again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ContentsRectChange) {
        m_placedWidth = -1;
        updateGeometry();
        place();
    }
    QWidget::changeEvent(event);
}

void ContentItemCard::paintEvent(QPaintEvent*)
{
    place();
    paintCardBox(this, kContentCardRadius, kContentCardEdge);
    const Parts laid = partsAt(width());
    QPainter painter(this);
    m_thumbnail.paint(painter, laid.thumbnail);
    painter.setPen(kContentCardTitle);
    m_title.draw(painter, laid.title);
    m_subTitle.paint(painter);
    if (m_attempted) {
        painter.setFont(m_attemptedFont);
        painter.setPen(primaryColor());
        painter.drawText(laid.attempted, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Attempted"));
    }
    // The ring is drawn only when the focus came by Tab or Shift+Tab or was moved by them inside
    // the card; a click clears m_focusShown.
    if (!hasFocus() || !m_focusShown)
        return;
    const QRect ring = m_focused == kCard ? contentsRect() : m_subTitle.actions().at(m_focused).rect;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    const double radius = m_focused == kCard ? kContentCardRadius : 6;
    // Drawn one pixel in, so the pen of width 2 stays inside the rectangle it marks.
    painter.drawRoundedRect(QRectF(ring).adjusted(1, 1, -1, -1), radius, radius);
}

QStringList ContentItemCard::texts() const
{
    QStringList shown{m_title.text()};
    for (const FolderTileSubTitle::ShownText& line : m_subTitle.lines())
        shown.append(line.text);
    for (const FolderTileSubTitle::Action& action : m_subTitle.actions())
        if (action.labelled)
            shown.append(action.name);
    if (m_attempted)
        shown.append(QStringLiteral("Attempted"));
    return shown;
}

QRect ContentItemCard::titleRect() const
{
    return partsAt(width()).title;
}

// Keyed by name, so of two actions with the same name the later one's rectangle is kept.
QVariantMap ContentItemCard::actionRects() const
{
    place();
    QVariantMap rects;
    for (const FolderTileSubTitle::Action& action : m_subTitle.actions())
        rects.insert(action.name, action.rect);
    return rects;
}

QStringList ContentItemCard::marks() const
{
    QStringList shown;
    if (m_thumbnail.mark() == FolderTileThumbNail::Mark::lock)
        shown.append(QStringLiteral("contentLock"));
    if (m_thumbnail.mark() == FolderTileThumbNail::Mark::play)
        shown.append(QStringLiteral("contentPlay"));
    if (m_subTitle.showsWatched())
        shown.append(QStringLiteral("contentWatched"));
    return shown;
}

// The parts a screen reader sees: the title, the lines, "Attempted", then
// the actions.
int ContentItemCard::partCount() const
{
    return 1 + int(m_subTitle.lines().size()) + (m_attempted ? 1 : 0) + int(m_subTitle.actions().size());
}

// Undoes the order partCount() counts in. With two lines, "Attempted" and two actions there are 6
// parts: 0 is the title, 1 and 2 the lines, 3 "Attempted", 4 and 5 the actions. The index is
// reduced past each group in turn, until what is left is the action's own index. The caller must
// keep it below partCount().
PaintedParts::Part ContentItemCard::part(int index) const
{
    place();
    const Parts laid = partsAt(width());
    if (index == 0)
        return {QAccessible::StaticText, m_title.text(), laid.title};
    const QList<FolderTileSubTitle::ShownText> lines = m_subTitle.lines();
    if (index <= lines.size())
        return {QAccessible::StaticText, lines[index - 1].text, lines[index - 1].rect};
    index -= 1 + int(lines.size());
    if (m_attempted && index == 0)
        return {QAccessible::StaticText, QStringLiteral("Attempted"), laid.attempted};
    index -= m_attempted ? 1 : 0;
    const FolderTileSubTitle::Action& action = m_subTitle.actions().at(index);
    return {QAccessible::Button, action.name, action.rect};
}

// The actions come last, so the first one's index is the count less the number of actions: 6 - 2 =
// 4 in a card of 6 parts with 2 actions. A press on a text before them does nothing.
void ContentItemCard::pressPart(int index)
{
    const int firstAction = partCount() - int(m_subTitle.actions().size());
    if (index >= firstAction)
        activate(index - firstAction);
}

// The reverse of pressPart(): action 1 in that same card is part 5. The card itself is not one of
// its parts, hence -1.
int ContentItemCard::focusedPart() const
{
    if (m_focused == kCard)
        return -1;
    return partCount() - int(m_subTitle.actions().size()) + m_focused;
}

// A point on no action counts as the card, even outside its contents, so callers that care check
// contentsRect() themselves.
int ContentItemCard::actionAt(const QPoint& point) const
{
    place();
    const QList<FolderTileSubTitle::Action>& actions = m_subTitle.actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i].rect.contains(point))
            return int(i);
    return kCard;
}

// The bounds are checked because the actions may have changed since the target was stored;
// kNothing falls through both branches. The card may be gone once an action has run, so nothing
// here touches a member afterwards.
void ContentItemCard::activate(int target)
{
    if (target == kCard) {
        tk::guarded([this] { open(); });
    } else if (target >= 0 && target < m_subTitle.actions().size()) {
        // Copied: the action may rebuild the list that holds this card.
        const std::function<void()> run = m_subTitle.actions().at(target).run;
        tk::guarded(run);
    }
}

// Moves the card's inner focus among itself and its actions; the widget focus of Qt is not
// changed. Screen readers are told only when the target really changes.
void ContentItemCard::setFocused(int target)
{
    if (m_focused == target)
        return;
    m_focused = target;
    update();
    notifyPaintedPartFocus(this, focusedPart());
}

// Tool tips belong to the painted actions, which are not widgets and so cannot have their own. The
// rectangle given to showText() hides the tip once the pointer leaves that action.
bool ContentItemCard::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int target = actionAt(help->pos());
    const QString tip = target >= 0 ? m_subTitle.actions().at(target).toolTip : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this, m_subTitle.actions().at(target).rect);
    }
    return true;
}

// Remembers what the left button went down on; the release decides whether it counts. Pressing
// another button meanwhile cancels the pending press.
void ContentItemCard::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton) {
        m_pressed = kNothing;
        return;
    }
    const QPoint at = event->position().toPoint();
    m_pressed = contentsRect().contains(at) ? actionAt(at) : kNothing;
    if (m_pressed == kNothing)
        return;
    m_focusShown = false;
    setFocused(m_pressed);
}

// An action runs only when released on the same action, so sliding off cancels it, while a press
// on the card counts anywhere inside its contents. m_pressed is cleared before activating, since
// the activation may rebuild the list around this card.
void ContentItemCard::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = std::exchange(m_pressed, kNothing);
    const QPoint at = event->position().toPoint();
    event->accept();
    if (pressed == kCard && contentsRect().contains(at))
        activate(kCard);
    else if (pressed >= 0 && actionAt(at) == pressed)
        activate(pressed);
}

void ContentItemCard::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // A key held down opens the item once; its repeats go on to the base class.
        if (event->isAutoRepeat())
            break;
        event->accept();
        activate(m_focused);
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

// Tab enters at the card and Shift+Tab at the last action, so walking backwards passes the same
// stops in reverse. Focus arriving for another reason keeps the old target and hides the ring.
void ContentItemCard::focusInEvent(QFocusEvent* event)
{
    const int lastAction = int(m_subTitle.actions().size()) - 1;
    if (event->reason() == Qt::TabFocusReason)
        setFocused(kCard);
    else if (event->reason() == Qt::BacktabFocusReason)
        setFocused(lastAction >= 0 ? lastAction : kCard);
    m_focusShown = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void ContentItemCard::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

bool ContentItemCard::focusNextPrevChild(bool next)
{
    // The card, then its actions: Tab walks them before leaving the card.
    const int target = m_focused + (next ? 1 : -1);
    // With two actions Tab goes from -1 to 0 to 1; the next target, 2, is out of range and the
    // focus leaves the card. Shift+Tab on the card gives -2, below kCard, and leaves too.
    if (hasFocus() && target >= kCard && target < m_subTitle.actions().size()) {
        m_focusShown = true;
        setFocused(target);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

// Availability is tested before the lock, so a locked item that is not out yet shows no purchase
// message.
void ContentItemCard::open()
{
    if (!m_available)
        return;
    if (m_properties.inSubFolder)
        openThroughRouter(true, false);
    else
        openThroughRouter(false, true);
}

// The lock is checked here rather than in open(), as the watch action comes straight to this
// method and must meet the same purchase message.
void ContentItemCard::openThroughRouter(bool chooseScreen, bool initialNavigation)
{
    if (m_locked) {
        UIHelper::showMessage(this, FlavorConfig::instance().purchaseCourseMessage.value_or(QString()));
        return;
    }
    tk::detach(FolderCourseHelper::handleContentNavigation(m_properties.item, this, m_properties.course, chooseScreen,
                                                           initialNavigation));
}
