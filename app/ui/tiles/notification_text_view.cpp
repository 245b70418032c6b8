#include "app/ui/tiles/notification_text_view.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How many average characters wide the text would like to be, as a
// word-wrapped label asks.
constexpr int kPreferredCharacters = 80;
// How many widths' heights are kept.
constexpr size_t kKnownHeights = 4;

} // namespace

NotificationTextView::NotificationTextView(std::unique_ptr<QTextDocument> document, QString markup, bool breakLongWords,
                                           QWidget* parent)
    : QWidget(parent), m_document(std::move(document)), m_markup(std::move(markup))
{
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
    m_document->setUndoRedoEnabled(false);
    m_document->setDocumentMargin(0);
    QTextOption option = m_document->defaultTextOption();
    option.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(breakLongWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    m_document->setDefaultTextOption(option);
    m_document->setDefaultFont(font());
}

NotificationTextView::~NotificationTextView() = default;

QString NotificationTextView::toPlainText() const
{
    return m_document->toPlainText();
}

QString NotificationTextView::anchorAt(QPoint point) const
{
    (void)documentHeightAt(width());
    return m_document->documentLayout()->anchorAt(point - textOrigin());
}

double NotificationTextView::documentHeightAt(int width) const
{
    // Setting the width lays the document out again even when it is the
    // same, so it is set only when it changes.
    if (width != m_laidOutWidth) {
        m_document->setTextWidth(std::max(width, 0));
        m_laidOutWidth = width;
    }
    return m_document->size().height();
}

int NotificationTextView::heightForWidth(int width) const
{
    // Layouts ask about the same few widths again and again.
    const auto known = std::ranges::find(m_heights, width, &std::pair<int, int>::first);
    if (known != m_heights.end())
        return known->second;
    const int height = int(std::ceil(documentHeightAt(width)));
    if (m_heights.size() == kKnownHeights)
        m_heights.erase(m_heights.begin());
    m_heights.emplace_back(width, height);
    return height;
}

QSize NotificationTextView::sizeHint() const
{
    // Its height comes from heightForWidth; one line stands for it here,
    // so that no layout is made at a width the view never takes.
    return {std::min(fontMetrics().averageCharWidth() * kPreferredCharacters, maximumWidth()), fontMetrics().height()};
}

QSize NotificationTextView::minimumSizeHint() const
{
    // The text wraps to any width.
    return {0, fontMetrics().height()};
}

QPoint NotificationTextView::textOrigin() const
{
    const double spare = height() - documentHeightAt(width());
    return {0, int(std::floor(std::max(spare / 2, 0.0)))};
}

void NotificationTextView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_document->setDefaultFont(font());
        m_heights.clear();
        updateGeometry();
    }
}

void NotificationTextView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPoint origin = textOrigin();
    painter.translate(origin);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = QRectF(rect().translated(-origin));
    painter.setClipRect(context.clip);
    m_document->documentLayout()->draw(&painter, context);
}

void NotificationTextView::mousePressEvent(QMouseEvent* event)
{
    m_pressedAnchor = event->button() == Qt::LeftButton ? anchorAt(event->position().toPoint()) : QString();
    // Off a link the press is the card's.
    if (m_pressedAnchor.isEmpty())
        event->ignore();
}

void NotificationTextView::mouseReleaseEvent(QMouseEvent* event)
{
    const QString pressed = std::exchange(m_pressedAnchor, QString());
    if (pressed.isEmpty()) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton && anchorAt(event->position().toPoint()) == pressed)
        Q_EMIT linkActivated(pressed);
}
