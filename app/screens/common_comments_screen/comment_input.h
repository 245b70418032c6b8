#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;

// The one-line input under a comment list: the field with its hint and a
// send icon at its end. Only a tap on the icon sends, with the text as typed;
// the keyboard's submit action does nothing.
class CommentInput final : public QWidget {
    Q_OBJECT

public:
    CommentInput(const QString& hint, std::function<void(const QString&)> onSend, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(CommentInput)

    [[nodiscard]] QLineEdit* lineEdit() const { return m_edit; }
    // The send icon.
    [[nodiscard]] QWidget* sendButton() const { return m_send; }

private:
    QLineEdit* m_edit;
    QWidget* m_send;
};
