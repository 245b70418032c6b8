#pragma once

#include "app/models/live/chat_data.h"

#include <QPointer>
#include <QWidget>

class ActiveCommunityPoll;
class QVBoxLayout;

// A poll the institute posted into a chat: its question (HTML, without
// scripts or resources) with a toggle at its right, and while expanded the
// poll's options (ActiveCommunityPoll), which read everything again each
// time they are expanded. A poll of status "0" starts expanded, any other
// collapsed; the options follow the counts live for status "1". A message
// without a poll id, or with one that is not a database key, shows nothing
// under its question.
class CommunityPoll final : public QWidget {
    Q_OBJECT

public:
    explicit CommunityPoll(ChatData chat, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommunityPoll)

    [[nodiscard]] bool isExpanded() const { return m_isExpanded; }
    // Flips the poll open or shut, as the toggle does.
    void toggle();
    // The options while expanded; null otherwise.
    [[nodiscard]] ActiveCommunityPoll* options() const;

private:
    void showOptions();

    ChatData m_chat;
    bool m_isExpanded;
    QVBoxLayout* m_column;
    QWidget* m_toggle;
    QPointer<ActiveCommunityPoll> m_options;
};
