#include "app/screens/live_chats/live_chats_widget.h"

#include "app/helpers/bottom_sheet_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_input.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/live_chats/comment_card.h"
#include "app/screens/live_chats/live_chat_input.h"
#include "app/screens/live_chats/live_chat_list.h"
#include "app/screens/live_chats/live_chat_style.h"
#include "app/storage/local_repo.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/poll/poll.h"
#include "app/ui/poll_leaderboard/poll_leader_board.h"
#include "app/ui/text_style_apply.h"
#include "platform/firebase/database/server_value.h"
#include "platform/firebase/database/value_listener.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/date/date_format.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/time/clock.h"
#include "toolkit/widgets/child_slot.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegion>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <chrono>
#include <exception>
#include <memory>

using live_chat::ChatView;

namespace {

using namespace std::chrono_literals;

constexpr auto kSheetFocusDelay = 100ms;
// How far past the end the list scrolls after a send.
constexpr double kScrollPastEnd = 80;

const QString kPrivateStatus = QStringLiteral("2");

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, live_chat_style::kDivider);
    line->setPalette(palette);
    return line;
}

qint64 nowMs()
{
    return tk::now().toMSecsSinceEpoch();
}

QString describeCurrentError()
{
    return QString::fromStdString(tk::describeError(std::current_exception()));
}

} // namespace

LiveChatsWidget::LiveChatsWidget(Properties properties, QWidget* parent)
    : QWidget(parent), m_properties(std::move(properties))
{
    setObjectName(QStringLiteral("LiveChatsWidget"));
    m_view = ChatView::SelfChats;
    m_selfChatsInitializationTime = nowMs();
    m_showDropdown = m_properties.chatStatus != kPrivateStatus;
    m_privateMode = true;
    if (m_properties.onPlayer) {
        buildOnPlayerLayout();
    } else {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(buildSideLayout());
    }
    try {
        m_firebase.emplace();
    } catch (...) {
        qWarning() << "The live chat has no database:" << describeCurrentError();
    }
    getUserData();
    loadLocalUserMessages();
    initializeChatPrivacyListener();
    getPinnedMessagesStream();
    if (!m_properties.onPlayer)
        setupListeners();
    rebuild();
}

LiveChatsWidget::~LiveChatsWidget()
{
    m_streamClosed = true;
    m_privacyListener.reset();
    m_adminListener.reset();
    m_studentListener.reset();
    m_pinnedListener.reset();
}

// --- Layouts ----------------------------------------------------------------

QWidget* LiveChatsWidget::buildSideLayout()
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(divider());
    column->addWidget(chatOptionsWidget());
    column->addWidget(divider());
    column->addWidget(new Poll(m_properties.chatKey, false));
    column->addWidget(infoLine());
    m_pinnedSlot = new tk::ChildSlot;
    column->addWidget(m_pinnedSlot);
    m_list = new LiveChatList(false);
    column->addWidget(m_list, 1);
    column->addWidget(commentInput());
    m_disabledText = new QLabel(QStringLiteral("Chat is disabled"));
    m_disabledText->setObjectName(QStringLiteral("liveChatDisabled"));
    m_disabledText->setAlignment(Qt::AlignCenter);
    m_disabledText->setContentsMargins(0, 14, 0, 14);
    applyTextStyle(m_disabledText, {.fontSize = 15, .fontWeight = 700});
    column->addWidget(m_disabledText);
    return panel;
}

QWidget* LiveChatsWidget::chatOptionsWidget()
{
    auto* options = new QWidget;
    options->setObjectName(QStringLiteral("liveChatOptions"));
    auto* row = new QHBoxLayout(options);
    row->setContentsMargins(15, 6, 15, 6);
    auto* title = new QLabel(QStringLiteral("Live Chat"));
    applyTextStyle(title, {.color = tk::Color(0xFF000000), .fontSize = 16, .fontWeight = 600});
    row->addWidget(title);
    row->addWidget(new PollLeaderBoard(m_properties.chatKey));
    row->addStretch();
    m_dropdown = buildChatOptionsDropdown(false);
    row->addWidget(m_dropdown);
    return options;
}

QComboBox* LiveChatsWidget::buildChatOptionsDropdown(bool compact)
{
    auto* dropdown = new QComboBox;
    dropdown->setObjectName(QStringLiteral("liveChatView"));
    for (const ChatView view : {ChatView::SelfChats, ChatView::AllChats})
        dropdown->addItem(live_chat::viewTitle(view));
    applyTextStyle(dropdown, {.fontSize = compact ? 14 * 0.75 : 14});
    dropdown->setStyleSheet(compact ? QStringLiteral("QComboBox { background: #E0E0E0; border: none; border-radius: "
                                                     "8px; padding: 3px 8px; color: black; }"
                                                     "QComboBox::drop-down { border: none; }")
                                    : QStringLiteral("QComboBox { background: transparent; border: none; "
                                                     "border-bottom: 1px solid #BDBDBD; padding: 2px 4px; }"));
    connect(dropdown, &QComboBox::currentIndexChanged, this, [this](int index) {
        tk::guarded([&] { chooseView(index == 0 ? ChatView::SelfChats : ChatView::AllChats); });
    });
    return dropdown;
}

QWidget* LiveChatsWidget::infoLine()
{
    m_infoLine = new QWidget;
    m_infoLine->setObjectName(QStringLiteral("liveChatInfo"));
    auto* row = new QHBoxLayout(m_infoLine);
    row->setContentsMargins(15, 6, 15, 2);
    row->setSpacing(0);
    row->addWidget(new MaterialIconView(live_chat_style::kInfoIcon, 16, QColor(0x75, 0x75, 0x75)));
    auto* text = new QLabel(QStringLiteral("  Admin's and self chats are visble"));
    applyTextStyle(text, {.color = tk::Color(0xFF757575), .fontSize = 12});
    row->addWidget(text);
    row->addStretch();
    return m_infoLine;
}

QWidget* LiveChatsWidget::commentInput()
{
    m_input = new LiveChatInput(
        {.readOnly = m_properties.sheetInput,
         .onSend =
             [this] { onSendButtonPressed(m_input->field()->toPlainText(), [this] { m_input->field()->clear(); }); },
         .onFieldTapped = [this] { showInputField(); }});
    return m_input;
}

void LiveChatsWidget::buildOnPlayerLayout()
{
    using namespace live_chat_style;
    setAttribute(Qt::WA_TranslucentBackground);
    m_toggle = roundIconButton(
        kChatIcon, kToggleSize, kToggleFill, [this] { setOpen(true); }, QStringLiteral("liveChatOpen"));
    m_toggle->setParent(this);

    m_openControls = new QWidget(this);
    auto* controls = new QVBoxLayout(m_openControls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(6);
    controls->addWidget(roundIconButton(
        kCloseIcon, kToggleSize, kToggleFill, [this] { setOpen(false); }, QStringLiteral("liveChatClose")));
    m_dropdown = buildChatOptionsDropdown(true);
    controls->addWidget(m_dropdown);

    m_playerColumn = new QWidget(this);
    auto* column = new QVBoxLayout(m_playerColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_pinnedSlot = new tk::ChildSlot;
    column->addWidget(m_pinnedSlot);
    m_list = new LiveChatList(true);
    column->addWidget(m_list);
    m_playerField = new QLineEdit;
    m_playerField->setObjectName(QStringLiteral("liveChatPlayerField"));
    m_playerField->setPlaceholderText(QStringLiteral("Type your doubts here"));
    m_playerField->setReadOnly(true);
    m_playerField->setFocusPolicy(Qt::NoFocus);
    m_playerField->setCursor(Qt::PointingHandCursor);
    m_playerField->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; color: black; border: none; border-radius: 6px; padding: 6px; }"));
    m_playerField->installEventFilter(this);
    column->addWidget(m_playerField);
    column->addStretch();
}

void LiveChatsWidget::placeOnPlayerParts()
{
    if (!m_properties.onPlayer)
        return;
    using namespace live_chat_style;
    const QRect area = rect().adjusted(kPlayerMargin, kPlayerMargin, -kPlayerMargin, -kPlayerMargin);
    const QSize screen = window()->size();
    const auto atAlignment = [&](QWidget* part) {
        const QSize size = part->sizeHint().expandedTo(part->minimumSizeHint());
        const int x = m_properties.toggleAlignment & Qt::AlignRight     ? area.right() + 1 - size.width()
                      : m_properties.toggleAlignment & Qt::AlignHCenter ? area.center().x() - size.width() / 2
                                                                        : area.left();
        const int y = m_properties.toggleAlignment & Qt::AlignBottom    ? area.bottom() + 1 - size.height()
                      : m_properties.toggleAlignment & Qt::AlignVCenter ? area.center().y() - size.height() / 2
                                                                        : area.top();
        part->setGeometry(QRect(QPoint(x, y), size));
    };
    atAlignment(m_toggle);
    atAlignment(m_openControls);
    const int columnWidth = int(screen.width() * kPlayerColumnWidth);
    m_list->setFixedHeight(int(screen.height() * kPlayerListHeight));
    m_playerColumn->setGeometry(area.right() + 1 - columnWidth, area.top(), columnWidth, area.height());
    // The chat covers only what it draws: the video and its own controls
    // take every other press.
    QRegion pressable;
    if (m_open) {
        QRect column = m_playerColumn->geometry();
        column.setHeight(std::min(column.height(), m_playerColumn->sizeHint().height()));
        pressable = QRegion(m_openControls->geometry()) + QRegion(column);
    } else {
        pressable = QRegion(m_toggle->geometry(), QRegion::Ellipse);
    }
    setMask(pressable);
    Q_EMIT pressableAreaChanged(pressable);
}

void LiveChatsWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeOnPlayerParts();
}

void LiveChatsWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_properties.onPlayer)
        UIHelper::hideKeyboard();
    QWidget::mousePressEvent(event);
}

bool LiveChatsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_playerField && event->type() == QEvent::MouseButtonRelease) {
        tk::guarded([this] { showInputField(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Showing the state --------------------------------------------------------

void LiveChatsWidget::rebuild()
{
    if (m_chatDisabled)
        UIHelper::hideKeyboard();
    const bool selectorShown = m_showDropdown && (!m_properties.onPlayer || m_open);
    {
        const QSignalBlocker quiet(m_dropdown);
        m_dropdown->setCurrentIndex(m_view == ChatView::SelfChats ? 0 : 1);
    }
    m_dropdown->setEnabled(!m_privateMode);
    if (auto* model = qobject_cast<QStandardItemModel*>(m_dropdown->model())) {
        QStandardItem* allChats = model->item(1);
        allChats->setEnabled(!m_privateMode);
        allChats->setForeground(m_privateMode ? QBrush(live_chat_style::kGreyedText) : QBrush());
    }
    if (m_properties.onPlayer) {
        m_toggle->setVisible(!m_open);
        m_openControls->setVisible(m_open);
        m_dropdown->setVisible(selectorShown);
        m_playerColumn->setVisible(m_open);
        m_playerField->setVisible(!m_chatDisabled);
        m_openControls->adjustSize();
        placeOnPlayerParts();
    } else {
        m_dropdown->setVisible(selectorShown);
        m_infoLine->setVisible(m_view == ChatView::SelfChats);
        m_input->setVisible(!m_chatDisabled);
        m_disabledText->setVisible(m_chatDisabled);
    }
    showDraft();
    showPinned();
    showChats();
}

void LiveChatsWidget::showChats()
{
    if (!m_emitted)
        return;
    const bool onlyOwnAndAdmin = m_privateMode || m_view == ChatView::SelfChats;
    // Without a user record only the institute's messages are the user's to see.
    const QString userId = m_user ? m_user->userid : live_chat::kAdminUserId;
    QList<LiveCommentModel> shown = live_chat::shownMessages(*m_emitted, onlyOwnAndAdmin, userId);
    if (shown != m_list->messages())
        m_list->setMessages(std::move(shown));
}

void LiveChatsWidget::showPinned()
{
    auto* shown = qobject_cast<CommentCard*>(m_pinnedSlot->child());
    if (!m_pinned) {
        m_pinnedSlot->setChild(nullptr);
        return;
    }
    if (shown && shown->message() == *m_pinned)
        return;
    m_pinnedSlot->setChild(new CommentCard(*m_pinned, true, m_properties.onPlayer));
}

void LiveChatsWidget::setChatDisabled(bool disabled)
{
    m_chatDisabled = disabled;
    rebuild();
}

// --- Start ------------------------------------------------------------------

void LiveChatsWidget::getUserData()
{
    try {
        m_user = LocalRepo().getUserData();
    } catch (...) {
        dLog(QStringLiteral("Error loading the user for the live chat: ") + describeCurrentError());
    }
}

void LiveChatsWidget::loadLocalUserMessages()
{
    m_localMessages = LocalRepo().getLocalChatMessages(m_properties.chatKey);
    if (!m_localMessages.isEmpty())
        emitCombinedMessages();
}

std::unique_ptr<firebase::ValueListener>
LiveChatsWidget::follow(std::unique_ptr<firebase::ValueListener> listener,
                        void (LiveChatsWidget::*onValue)(const firebase::DataSnapshot&), const char* what)
{
    connect(
        listener.get(), &firebase::ValueListener::valueChanged, this,
        [this, onValue](const firebase::DataSnapshot& snapshot) { tk::guarded([&] { (this->*onValue)(snapshot); }); });
    connect(listener.get(), &firebase::ValueListener::failed, this, [what](const firebase::DatabaseException& error) {
        qWarning() << what << "stopped:" << error.code() << error.message();
    });
    return listener;
}

void LiveChatsWidget::initializeChatPrivacyListener()
{
    if (!m_firebase)
        return;
    try {
        m_privacyListener = follow(m_firebase->getLiveChatPrivacyStatus(m_properties.chatKey),
                                   &LiveChatsWidget::onPrivacyValue, "The live chat's privacy switch");
    } catch (...) {
        qWarning() << "The live chat's privacy switch is not read:" << describeCurrentError();
    }
}

void LiveChatsWidget::onPrivacyValue(const firebase::DataSnapshot& snapshot)
{
    const tk::Json value = snapshot.value();
    const std::optional<qint64> mode =
        value.is_number_integer() ? std::optional<qint64>(value.get<qint64>()) : std::nullopt;
    const bool wasPrivate = m_privateMode;
    if (mode == 2) {
        m_privateMode = true;
        m_showDropdown = false;
        if (m_view != ChatView::SelfChats)
            enterSelfChats();
    } else if (mode == 1) {
        // Private mode only ever shows the Self Chats view, which stays.
        m_privateMode = false;
        m_showDropdown = true;
    } else {
        m_privateMode = false;
        m_showDropdown = m_properties.chatStatus != kPrivateStatus;
        if (wasPrivate && m_view != ChatView::SelfChats)
            enterSelfChats();
    }
    rebuild();
}

void LiveChatsWidget::getPinnedMessagesStream()
{
    if (!m_firebase)
        return;
    try {
        m_pinnedListener = follow(m_firebase->getPinnedAdminMessages(m_properties.chatKey).listen(),
                                  &LiveChatsWidget::updatePinned, "The live chat's pinned message");
    } catch (...) {
        qWarning() << "The live chat's pinned message is not read:" << describeCurrentError();
    }
}

void LiveChatsWidget::updatePinned(const firebase::DataSnapshot& snapshot)
{
    m_pinned = live_chat::newestPinned(
        live_chat::commentsIn(snapshot, QStringLiteral("Error creating pinned admin LiveCommentModel: ")));
    showPinned();
}

// --- Listening ----------------------------------------------------------------

void LiveChatsWidget::setupListeners()
{
    m_adminListener.reset();
    m_studentListener.reset();
    m_listening = false;
    if (!m_firebase)
        return;
    const std::optional<qint64> startAt =
        m_view == ChatView::SelfChats ? std::optional<qint64>(m_selfChatsInitializationTime) : std::nullopt;
    try {
        m_adminListener = follow(m_firebase->getAdminLiveComments(m_properties.chatKey, startAt).listen(),
                                 &LiveChatsWidget::updateAdminMessages, "The live chat's admin messages");
        if (m_view == ChatView::AllChats)
            m_studentListener = follow(m_firebase->getStudentsLiveComments(m_properties.chatKey, startAt).listen(),
                                       &LiveChatsWidget::updateStudentMessages, "The live chat's messages");
        else
            m_studentMessages.clear();
    } catch (...) {
        qWarning() << "The live chat's messages are not read:" << describeCurrentError();
        m_adminListener.reset();
        return;
    }
    m_listening = true;
}

void LiveChatsWidget::restartListeners()
{
    if (!m_properties.onPlayer || m_open)
        setupListeners();
}

void LiveChatsWidget::pauseListeners()
{
    if (!m_listening)
        return;
    m_adminListener.reset();
    m_studentListener.reset();
    m_listening = false;
}

void LiveChatsWidget::resumeListeners()
{
    if (!m_listening)
        setupListeners();
}

void LiveChatsWidget::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    if (m_open)
        resumeListeners();
    else
        pauseListeners();
    rebuild();
}

void LiveChatsWidget::updateAdminMessages(const firebase::DataSnapshot& snapshot)
{
    m_adminMessages = live_chat::commentsIn(snapshot, QStringLiteral("Error creating admin LiveCommentModel: "));
    emitCombinedMessages();
}

void LiveChatsWidget::updateStudentMessages(const firebase::DataSnapshot& snapshot)
{
    m_studentMessages = live_chat::withoutAdminMessages(
        live_chat::commentsIn(snapshot, QStringLiteral("Error creating LiveCommentModel: ")));
    emitCombinedMessages();
}

void LiveChatsWidget::emitCombinedMessages()
{
    if (m_streamClosed)
        return;
    const QList<LiveCommentModel>& messages = m_view == ChatView::SelfChats ? m_localMessages : m_studentMessages;
    m_emitted = live_chat::combinedMessages(messages, m_adminMessages);
    Q_EMIT messagesEmitted(*m_emitted);
    showChats();
}

// --- Views --------------------------------------------------------------------

void LiveChatsWidget::chooseView(ChatView view)
{
    if (view == ChatView::SelfChats)
        m_selfChatsInitializationTime = nowMs();
    m_view = view;
    onDropdownChange();
    rebuild();
}

void LiveChatsWidget::enterSelfChats()
{
    m_view = ChatView::SelfChats;
    m_selfChatsInitializationTime = nowMs();
    onDropdownChange();
}

void LiveChatsWidget::onDropdownChange()
{
    if (m_view == ChatView::SelfChats) {
        loadLocalUserMessages();
    } else {
        m_localMessages.clear();
    }
    restartListeners();
}

// --- Sending ------------------------------------------------------------------

void LiveChatsWidget::send(const QString& text)
{
    onSendButtonPressed(text, [] {});
}

void LiveChatsWidget::onSendButtonPressed(const QString& typed, const std::function<void()>& sent)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        UIHelper::showMessage(this, QStringLiteral("Message cannot be empty"));
        return;
    }
    if (!m_user || !m_firebase) {
        dLog(QStringLiteral("The live chat message is not sent: no signed-in user"));
        return;
    }
    const QDateTime now = tk::now();
    static const tk::DateFormat userTime(QStringLiteral("h:mm a"));
    LiveCommentModel message{.pinstatus = QStringLiteral("0"),
                             .postedAt = firebase::server_value::timestamp(),
                             .userComment = text,
                             .userFlag = QStringLiteral("0"),
                             .userId = m_user->userid,
                             .userName = m_user->name,
                             .userTime = userTime.format(now.toLocalTime())};
    try {
        m_firebase->sendLiveClassComment(m_properties.chatKey, message);
    } catch (...) {
        dLog(QStringLiteral("Error sending the live chat message: ") + describeCurrentError());
    }
    if (m_view == ChatView::SelfChats) {
        message.postedAt = now.toMSecsSinceEpoch();
        m_localMessages.append(message);
        saveLocalUserMessage();
        emitCombinedMessages();
        clearOldLocalMessages();
    }
    UIHelper::hideKeyboard();
    m_draft.clear();
    sent();
    rebuild();
    m_list->scrollToEnd(kScrollPastEnd);
}

void LiveChatsWidget::saveLocalUserMessage()
{
    // Applied to the store's memory at once, so the trim after it sees it.
    (void)LocalRepo().saveLocalChatMessages(m_properties.chatKey, m_localMessages);
}

void LiveChatsWidget::clearOldLocalMessages()
{
    (void)LocalRepo().trimLocalChatMessages(m_properties.chatKey);
}

void LiveChatsWidget::showDraft()
{
    if (m_playerField)
        m_playerField->setText(m_draft);
    if (m_input && m_properties.sheetInput && m_input->field()->toPlainText() != m_draft)
        m_input->field()->setPlainText(m_draft);
}

void LiveChatsWidget::showInputField()
{
    const QPointer<LiveChatsWidget> self(this);
    const auto sheet = [self]() -> QWidget* {
        // Filled in once the row exists; its own button reaches it here.
        const auto row = std::make_shared<QPointer<LiveChatInput>>();
        auto* input = new LiveChatInput({.onSend = [self, row] {
            const QPointer<LiveChatInput> shown = *row;
            if (!self || !shown)
                return;
            self->onSendButtonPressed(shown->field()->toPlainText(), [shown] { shown->field()->clear(); });
            if (shown)
                tk::Navigator::of(shown).pop();
        }});
        *row = input;
        input->setObjectName(QStringLiteral("liveChatSheetInput"));
        if (!self)
            return input;
        input->field()->setPlainText(self->m_draft);
        QObject::connect(input->field(), &QPlainTextEdit::textChanged, input, [self, row] {
            if (!self || !*row)
                return;
            self->m_draft = (*row)->field()->toPlainText();
            self->showDraft();
        });
        self->m_sheetFocus = tk::singleShot(kSheetFocusDelay, [row] {
            if (*row)
                (*row)->field()->setFocus();
        });
        return input;
    };
    (void)BottomSheetHelper().showCustomBottomSheet(this, true, sheet);
}
