#include "app/screens/live_chats/live_chat_input.h"

#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/async/uncaught_error.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

constexpr int kMostLines = 4;
constexpr int kFieldPadding = 10;
constexpr double kSendHeight = 40;

} // namespace

LiveChatInput::LiveChatInput(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties)), m_field(new QPlainTextEdit)
{
    setObjectName(QStringLiteral("LiveChatInput"));
    m_field->setPlaceholderText(QStringLiteral("Type your doubts here"));
    m_field->setReadOnly(m_properties.readOnly);
    m_field->setTabChangesFocus(true);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyTextStyle(m_field, {.fontSize = 14});
    if (m_properties.readOnly) {
        m_field->setFocusPolicy(Qt::NoFocus);
        m_field->viewport()->setCursor(Qt::PointingHandCursor);
        m_field->viewport()->installEventFilter(this);
    }
    connect(m_field->document(), &QTextDocument::contentsChanged, this, [this] { fitFieldToLines(); });
    fitFieldToLines();

    const std::function<void()> send = m_properties.readOnly ? std::function<void()>([] {}) : m_properties.onSend;
    m_send = new PrimaryButton({.onPressed = send,
                                .title = QStringLiteral("Send"),
                                .isFullWidth = false,
                                .fontSize = 14,
                                .height = kSendHeight});
    m_send->setObjectName(QStringLiteral("liveChatSend"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(8);
    row->addWidget(m_field, 1);
    row->addWidget(m_send, 0, Qt::AlignBottom);
}

void LiveChatInput::fitFieldToLines()
{
    const QFontMetrics metrics(m_field->font());
    const int lines = std::clamp(int(m_field->document()->size().height()), 1, kMostLines);
    m_field->setFixedHeight(lines * metrics.lineSpacing() + 2 * kFieldPadding);
}

bool LiveChatInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field->viewport() && event->type() == QEvent::MouseButtonRelease && m_properties.onFieldTapped) {
        tk::guarded(m_properties.onFieldTapped);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
