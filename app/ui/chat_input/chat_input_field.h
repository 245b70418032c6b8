#pragma once

#include "app/firebase/firebase_helper.h"
#include "app/models/courses/all_course_data.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class ChatFieldButton;
class QAbstractButton;
class QLineEdit;
class VoiceNoteRecorder;

// The input row at the bottom of the help chat and of a course group chat:
// the attachment button (an image from the gallery), the text field with its
// send button, and the voice recorder. Texts, images and voice notes are
// written through FirebaseHelper; after each the message list is scrolled to
// its newest end, and a text also notifies the institute's admins.
//
// A text whose write fails is put back into the field, unless the student
// has typed anew meanwhile, and the student is told; it is not lost.
class ChatInputField final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kHint = QStringLiteral("Type your message here ");
    static inline const QString kNotSent = QStringLiteral("Your message could not be sent. Please try again.");

    struct Properties {
        // The group chat's room; empty in the help chat.
        QString roomId;
        bool isFolderCourse = false;
        bool isGroupChat = false;
        // Scrolls the chat's message list to its newest message; none
        // scrolls nothing.
        std::function<void()> scrollToNewest;
        // The group chat's course; none in the help chat.
        std::optional<AllCourseData> course;
    };

    explicit ChatInputField(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ChatInputField)

    [[nodiscard]] bool isRecording() const { return m_isRecording; }
    [[nodiscard]] QLineEdit* textField() const { return m_textField; }
    [[nodiscard]] QAbstractButton* attachmentButton() const;
    [[nodiscard]] QAbstractButton* sendButton() const { return m_sendButton; }
    [[nodiscard]] VoiceNoteRecorder* voiceRecorder() const { return m_recorder; }

private:
    void setRecording(bool recording);
    void scrollToNewest() const;
    QCoro::Task<> sendMessage(QPointer<ChatInputField> self);
    QCoro::Task<> sendImage(QPointer<ChatInputField> self);
    QCoro::Task<> sendVoiceNote(QPointer<ChatInputField> self, QString path);

    FirebaseHelper m_firebaseHelper;
    Properties m_properties;
    std::function<void()> m_scrollToNewest;
    bool m_isRecording = false;
    ChatFieldButton* m_attachmentButton = nullptr;
    QLineEdit* m_textField = nullptr;
    QAbstractButton* m_sendButton = nullptr;
    VoiceNoteRecorder* m_recorder = nullptr;
};
