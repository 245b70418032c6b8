#pragma once

#include <QWidget>

#include <functional>

class QPlainTextEdit;

// The chat's input row: a text field that grows with its lines, with the
// hint "Type your doubts here", and a "Send" button. A read-only row types
// nothing and its button does nothing: a tap on its field asks for the input
// sheet instead.
class LiveChatInput final : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        bool readOnly = false;
        // "Send" tapped in an editable row.
        std::function<void()> onSend;
        // The field of a read-only row tapped.
        std::function<void()> onFieldTapped;
    };

    explicit LiveChatInput(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LiveChatInput)

    [[nodiscard]] QPlainTextEdit* field() const { return m_field; }
    [[nodiscard]] QWidget* sendButton() const { return m_send; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitFieldToLines();

    Properties m_properties;
    QPlainTextEdit* m_field;
    QWidget* m_send;
};
