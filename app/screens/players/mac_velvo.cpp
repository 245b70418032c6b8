#include "app/screens/players/mac_velvo.h"

#include "app/blocs/pdf_on_player/pdf_on_player_bloc.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/video/video_timestamp_model.h"
#include "app/screens/common_comments_screen/common_comments_screen.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/players/player_panel_parts.h"
#include "app/ui/material_icon_font.h"
#include "app/ui/ratio_box.h"
#include "app/ui/text_style_apply.h"
#include "app/ui/video_timestamp.h"
#include "app/velvo_player/velvo_controls.h"
#include "app/velvo_player/velvo_view.h"
#include "platform/player/video_icon_button.h"
#include "toolkit/async/detach.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMacVelvoRatio = 16.0 / 9.0;
constexpr int kMacVelvoGap = 16;
constexpr int kMacVelvoDiscussionHeight = 400;
constexpr int kMacVelvoTitleLines = 3;
constexpr char32_t kPanelOpenIcon = 0xe5cc;   // chevron right
constexpr char32_t kPanelClosedIcon = 0xe88e; // info
constexpr char32_t kPanelCloseIcon = 0xe5cd;  // close
// What a drag of the floating button carries: where on the button it was
// taken, as "x,y", so the drop can tell where its top-left lands.
constexpr char kFloatingButtonMimeType[] = "application/x-lindmar-floating-button";

std::optional<QPoint> dragHotSpot(const QMimeData* data)
{
    if (!data || !data->hasFormat(QString::fromLatin1(kFloatingButtonMimeType)))
        return std::nullopt;
    const QList<QByteArray> parts = data->data(QString::fromLatin1(kFloatingButtonMimeType)).split(',');
    if (parts.size() != 2)
        return std::nullopt;
    bool xOk = false;
    bool yOk = false;
    const QPoint hotSpot(parts[0].toInt(&xOk), parts[1].toInt(&yOk));
    if (!xOk || !yOk)
        return std::nullopt;
    return hotSpot;
}

// The round button over the player: a click toggles the panel; a drag moves
// it, showing the button itself under the pointer and leaving its place empty.
class FloatingPanelButton final : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressedAt = event->position().toPoint();
        QToolButton::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint moved = event->position().toPoint() - m_pressedAt;
        if (!(event->buttons() & Qt::LeftButton) || moved.manhattanLength() < QApplication::startDragDistance()) {
            QToolButton::mouseMoveEvent(event);
            return;
        }
        // A drag is no click.
        setDown(false);
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kFloatingButtonMimeType),
                      QByteArray::number(m_pressedAt.x()) + ',' + QByteArray::number(m_pressedAt.y()));
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->setPixmap(grab());
        drag->setHotSpot(m_pressedAt);
        const QPointer<FloatingPanelButton> self(this);
        hide();
        drag->exec(Qt::MoveAction);
        if (self)
            show();
    }

private:
    QPoint m_pressedAt;
};

} // namespace

MacVelvo::MacVelvo(Properties properties, QWidget* parent) : tk::Screen(parent), m_properties(std::move(properties))
{
    setObjectName(QStringLiteral("MacVelvo"));
    setAcceptDrops(true);
}

double MacVelvo::chapterStart(const VideoTimestampModel& chapter)
{
    bool ok = false;
    const double seconds = chapter.fromTime.trimmed().toDouble(&ok);
    return ok && std::isfinite(seconds) ? seconds : 0.0;
}

void MacVelvo::seekToChapter(const VideoTimestampModel& chapter)
{
    tk::detach([](double seconds) -> QCoro::Task<> {
        bool sought = false;
        try {
            sought = co_await VelvoControls::seekToTimestamp(seconds);
        } catch (const std::exception&) {
            // No native view answers: the seek simply did not happen.
        }
        dLog((sought ? QStringLiteral("Successfully seeked to ") : QStringLiteral("Failed to seek to ")) +
             tk::dartText(seconds) + QStringLiteral("s"));
    }(chapterStart(chapter)));
}

QWidget* MacVelvo::build()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_playerArea = new QWidget;
    m_playerArea->setObjectName(QStringLiteral("macVelvoPlayerArea"));
    auto* stack = new QVBoxLayout(m_playerArea);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* view = new VelvoView(m_properties.configuration, m_properties.onViewCreated);
    auto* box = new AspectRatioBox(kMacVelvoRatio, view);
    box->setObjectName(QStringLiteral("macVelvoVideoBox"));
    stack->addWidget(box);
    stack->addStretch(1);
    row->addWidget(m_playerArea, 2);

    m_panel = sidePanel();
    row->addWidget(m_panel, 1);

    m_button = new FloatingPanelButton(page);
    m_button->setObjectName(QStringLiteral("macVelvoPanelButton"));
    m_button->setFixedSize(kButtonSize, kButtonSize);
    m_button->setFont(materialIconFont(24));
    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setStyleSheet(QStringLiteral("QToolButton { background: rgba(158, 158, 158, 150); color: white;"
                                           " border: none; border-radius: 20px; }"));
    connect(m_button, &QToolButton::clicked, this, [this] { togglePanel(); });
    m_button->move(m_buttonPosition);
    showPanelState();
    return page;
}

QWidget* MacVelvo::sidePanel()
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("macVelvoPanel"));
    card->setStyleSheet(QStringLiteral("#macVelvoPanel { background: white; border-radius: 8px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(0);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("macVelvoPanelClose"));
    close->setText(player::videoIconText(kPanelCloseIcon));
    close->setFont(materialIconFont(24));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    connect(close, &QToolButton::clicked, this, [this] { togglePanel(); });
    column->addWidget(close, 0, Qt::AlignRight);
    auto& pdfBloc = tk::read<PdfOnPlayerBloc>(this);
    column->addWidget(
        new tk::BlocBuilder<PdfOnPlayerState>(pdfBloc,
                                              [this](const PdfOnPlayerState& state, QWidget*) -> QWidget* {
                                                  if (const auto* open = std::get_if<OpenPdfState>(&state))
                                                      return pdfColumn(*open);
                                                  return informationColumn();
                                              }),
        1);
    return card;
}

QWidget* MacVelvo::informationColumn()
{
    const CourseRecordData* record = m_properties.videoData ? &*m_properties.videoData : nullptr;
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("macVelvoInformation"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 0, 12, 12);
    column->setSpacing(0);

    auto* title = new QLabel(record ? player_panel::recordText(record->title) : QString());
    title->setObjectName(QStringLiteral("macVelvoTitle"));
    applyTextStyle(title, {.fontSize = 16, .fontWeight = 600});
    title->setWordWrap(true);
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * kMacVelvoTitleLines);
    column->addWidget(title);
    column->addSpacing(kMacVelvoGap);
    if (!m_properties.downloaded && m_properties.timeLeft && !UIHelper::isStringNOE(*m_properties.timeLeft))
        column->addWidget(player_panel::timeLeftRow(*m_properties.timeLeft));
    column->addSpacing(kMacVelvoGap);
    if (m_properties.chipRow)
        column->addWidget(m_properties.chipRow(m_properties.courseSettings ? &*m_properties.courseSettings : nullptr));
    column->addSpacing(kMacVelvoGap);

    if (record) {
        const bool folderWise = m_properties.folderWiseCourse.value_or(false);
        QWidget* discussion = nullptr;
        if (m_properties.courseSettings && isOn(m_properties.courseSettings->SHOW_CHAT_IN_RECORDED_VIDEOS))
            discussion = new CommonCommentsScreen(
                {.threadId = player_panel::recordText(record->id), .isFolderCourse = folderWise});
        else
            discussion = new VideoTimestamp(player_panel::recordText(record->courseId),
                                            player_panel::recordText(record->id), folderWise, &MacVelvo::seekToChapter);
        discussion->setFixedHeight(kMacVelvoDiscussionHeight);
        column->addWidget(discussion);
    }
    column->addStretch(1);

    // The card's white, under the scroll area's own ground.
    QPalette white = content->palette();
    white.setColor(QPalette::Window, Qt::white);
    content->setPalette(white);
    content->setAutoFillBackground(true);
    QScrollArea* scroll = course_widgets::verticalScroll(content);
    scroll->viewport()->setPalette(white);
    scroll->viewport()->setAutoFillBackground(true);
    return scroll;
}

QWidget* MacVelvo::pdfColumn(const OpenPdfState& state)
{
    return player_panel::pdfPanel(
        state, m_properties.downloadGrouping, m_properties.videoData ? &*m_properties.videoData : nullptr,
        [this] { tk::read<PdfOnPlayerBloc>(this).add(ClosePdfEvent{}); }, QStringLiteral("macVelvo"));
}

void MacVelvo::togglePanel()
{
    m_panelOpen = !m_panelOpen;
    showPanelState();
}

void MacVelvo::showPanelState()
{
    // A hidden panel takes no room: the player has the whole width.
    if (m_panel)
        m_panel->setVisible(m_panelOpen);
    if (m_button) {
        m_button->setText(player::videoIconText(m_panelOpen ? kPanelOpenIcon : kPanelClosedIcon));
        m_button->raise();
    }
}

void MacVelvo::dropButton(QPoint topLeft)
{
    m_buttonPosition = QPoint(std::clamp(topLeft.x(), 0, std::max(0, width() - kButtonSize)),
                              std::clamp(topLeft.y(), 0, std::max(0, height() - kButtonSize)));
    if (m_button && m_button->parentWidget()) {
        m_button->move(m_button->parentWidget()->mapFrom(this, m_buttonPosition));
        m_button->show();
        m_button->raise();
    }
}

void MacVelvo::dragEnterEvent(QDragEnterEvent* event)
{
    if (dragHotSpot(event->mimeData()))
        event->acceptProposedAction();
}

void MacVelvo::dragMoveEvent(QDragMoveEvent* event)
{
    if (dragHotSpot(event->mimeData()))
        event->acceptProposedAction();
}

void MacVelvo::dropEvent(QDropEvent* event)
{
    const std::optional<QPoint> hotSpot = dragHotSpot(event->mimeData());
    if (!hotSpot)
        return;
    dropButton(event->position().toPoint() - *hotSpot);
    event->acceptProposedAction();
}
