#pragma once

#include "app/models/live/live_video_player_model.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class LiveChatsWidget;

namespace firebase {
class DataSnapshot;
class ValueListener;
} // namespace firebase

// The chat panel every live player embeds, beside or below the video or
// over it. It keys the chat once, by the chat id the player passes or else
// the class's live id, and follows the chat's on/off switch: the chat is off
// until the switch's first value arrives and while that value is the
// boolean false.
class LiveChats final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        LiveVideoPlayerModel live;
        // The YouTube player's video id, which keys its chat instead.
        std::optional<QString> chatId;
        // Drawn over the video, with a toggle at `toggleAlignment` (top left
        // when none).
        bool onPlayer = false;
        std::optional<Qt::Alignment> toggleAlignment;
        // Typing opens the input sheet from a read-only field.
        bool sheetInput = false;
    };

    explicit LiveChats(Properties properties, QWidget* parent = nullptr);
    ~LiveChats() override;
    Q_DISABLE_COPY_MOVE(LiveChats)

    [[nodiscard]] const QString& chatKey() const { return m_chatKey; }
    [[nodiscard]] LiveChatsWidget* panel() const { return m_panel; }

private:
    void onChatSwitch(const firebase::DataSnapshot& snapshot);

    QString m_chatKey;
    LiveChatsWidget* m_panel;
    std::unique_ptr<firebase::ValueListener> m_chatSwitch;
};
