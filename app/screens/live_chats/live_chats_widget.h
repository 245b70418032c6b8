#pragma once

#include "app/firebase/firebase_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/live/live_comment_model.h"
#include "app/screens/live_chats/live_chat_messages.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class LiveChatInput;
class LiveChatList;
class QComboBox;
class QLabel;
class QLineEdit;

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase
namespace tk {
class ChildSlot;
class Timer;
} // namespace tk

// The live chat panel under one chat key: the institute's messages and the
// students' (all of them, or only the student's own in the Self Chats view
// and in private mode), the pinned message, the view selector and the
// input. The student's own messages sent in the Self Chats view are also
// kept on the device, as the database's copy of them is not read in that
// view. LiveChats makes it and tells it when the chat is switched off.
//
// Side layout: a column for beside or below the video. On-player layout: an
// overlay drawn over the video with a round chat toggle; the message
// queries run only while it is open. Everything runs on the UI thread.
class LiveChatsWidget final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString chatKey;
        // "2" hides the view selector until the privacy switch opens the chat.
        std::optional<QString> chatStatus;
        bool onPlayer = false;
        // Where the on-player toggle sits.
        Qt::Alignment toggleAlignment = Qt::AlignTop | Qt::AlignLeft;
        // Typing opens the input sheet from a read-only field.
        bool sheetInput = false;
    };

    explicit LiveChatsWidget(Properties properties, QWidget* parent = nullptr);
    ~LiveChatsWidget() override;
    Q_DISABLE_COPY_MOVE(LiveChatsWidget)

    // The chat switch's value: while off the input gives way to "Chat is
    // disabled" and the keyboard focus is taken away.
    void setChatDisabled(bool disabled);
    [[nodiscard]] bool isChatDisabled() const { return m_chatDisabled; }

    // The selector's choice.
    void chooseView(live_chat::ChatView view);
    [[nodiscard]] live_chat::ChatView currentView() const { return m_view; }
    [[nodiscard]] bool isPrivateMode() const { return m_privateMode; }
    [[nodiscard]] bool showsDropdown() const { return m_showDropdown; }
    // Whether the message queries are open.
    [[nodiscard]] bool isListening() const { return m_listening; }
    // Milliseconds since the epoch: the Self Chats view lists the
    // institute's messages from then on.
    [[nodiscard]] qint64 selfChatsInitializationTime() const { return m_selfChatsInitializationTime; }

    // The on-player chat: opening it starts the queries, closing stops them.
    void setOpen(bool open);
    [[nodiscard]] bool isOpen() const { return m_open; }

    // Sends `text` as the student's message (see onSendButtonPressed).
    void send(const QString& text);
    // Opens the input sheet.
    void showInputField();

Q_SIGNALS:
    // Every combined list, oldest first, until the panel goes.
    void messagesEmitted(const QList<LiveCommentModel>& messages);
    // On the player: the parts a press may reach, in the panel's own
    // coordinates; the player beneath takes every other press.
    void pressableAreaChanged(const QRegion& area);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QWidget* buildSideLayout();
    void buildOnPlayerLayout();
    [[nodiscard]] QWidget* chatOptionsWidget();
    [[nodiscard]] QComboBox* buildChatOptionsDropdown(bool compact);
    [[nodiscard]] QWidget* infoLine();
    [[nodiscard]] QWidget* commentInput();
    // Shows the current state everywhere: what a rebuild of the panel does.
    void rebuild();
    void showChats();
    void showPinned();
    // The text typed in the sheet, in the read-only fields.
    void showDraft();
    void placeOnPlayerParts();

    void getUserData();
    void loadLocalUserMessages();
    void initializeChatPrivacyListener();
    void onPrivacyValue(const firebase::DataSnapshot& snapshot);
    void setupListeners();
    // setupListeners, except on a closed on-player chat, which opens no
    // query until it is opened.
    void restartListeners();
    void pauseListeners();
    void resumeListeners();
    void updateAdminMessages(const firebase::DataSnapshot& snapshot);
    void updateStudentMessages(const firebase::DataSnapshot& snapshot);
    void emitCombinedMessages();
    void getPinnedMessagesStream();
    void updatePinned(const firebase::DataSnapshot& snapshot);
    void onDropdownChange();
    void enterSelfChats();
    // Sends the trimmed `typed`; `sent` runs once it has gone (to clear and
    // close the field it came from).
    void onSendButtonPressed(const QString& typed, const std::function<void()>& sent);
    void saveLocalUserMessage();
    void clearOldLocalMessages();
    // Follows `listener` with `onValue`, logging its failure as `what`.
    [[nodiscard]] std::unique_ptr<firebase::ValueListener>
    follow(std::unique_ptr<firebase::ValueListener> listener,
           void (LiveChatsWidget::*onValue)(const firebase::DataSnapshot&), const char* what);

    Properties m_properties;
    std::optional<FirebaseHelper> m_firebase;

    live_chat::ChatView m_view = live_chat::ChatView::SelfChats;
    qint64 m_selfChatsInitializationTime = 0;
    bool m_privateMode = true;
    bool m_showDropdown = true;
    bool m_listening = false;
    bool m_open = false;
    bool m_chatDisabled = true;
    // Set on disposal: nothing is emitted after it.
    bool m_streamClosed = false;
    std::optional<SignInData> m_user;
    QList<LiveCommentModel> m_adminMessages;
    QList<LiveCommentModel> m_studentMessages;
    QList<LiveCommentModel> m_localMessages;
    // The last combined list; none before the first.
    std::optional<QList<LiveCommentModel>> m_emitted;
    std::optional<LiveCommentModel> m_pinned;
    // The text typed in the input sheet so far, shown in the read-only field.
    QString m_draft;

    std::unique_ptr<firebase::ValueListener> m_privacyListener;
    std::unique_ptr<firebase::ValueListener> m_adminListener;
    std::unique_ptr<firebase::ValueListener> m_studentListener;
    std::unique_ptr<firebase::ValueListener> m_pinnedListener;
    std::unique_ptr<tk::Timer> m_sheetFocus;

    // Parts of both layouts.
    LiveChatList* m_list = nullptr;
    tk::ChildSlot* m_pinnedSlot = nullptr;
    QComboBox* m_dropdown = nullptr;
    // Side layout.
    QWidget* m_infoLine = nullptr;
    LiveChatInput* m_input = nullptr;
    QLabel* m_disabledText = nullptr;
    // On-player layout.
    QWidget* m_toggle = nullptr;
    QWidget* m_openControls = nullptr;
    QWidget* m_playerColumn = nullptr;
    QLineEdit* m_playerField = nullptr;
};
