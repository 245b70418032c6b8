#pragma once

#include "app/models/community/doubt_data.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

#include <qcoro/qcorotask.h>

class DoubtTextField;
class QVBoxLayout;

// The comment entry sheet of a doubt's comment page: the chosen picture, if
// any, over the entry row (attach, the growing text field, send). Sending
// posts the comment, asks for the comment list at once, clears the sheet and
// closes it; a blank comment is refused and a failed picture upload keeps
// the text and sends nothing. A desktop has no on-screen keyboard to lift it
// above.
class AddCommentWidget final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kEmptyMessage = QStringLiteral("message cannot be empty");
    static inline const QString kHint = QStringLiteral("Write about the problem");

    // `screenHeight`: the window's height, which the buttons are a share of.
    AddCommentWidget(DoubtData doubt, double screenHeight, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AddCommentWidget)

    void onAddCommentButtonPressed();

    [[nodiscard]] DoubtTextField* msgController() const { return m_message; }
    [[nodiscard]] const std::optional<QString>& picture() const { return m_picture; }

private:
    void setPicture(std::optional<QString> path);
    static QCoro::Task<> openMediaPicker(QPointer<AddCommentWidget> self);
    static QCoro::Task<> send(QPointer<AddCommentWidget> self);

    DoubtData m_doubt;
    std::optional<QString> m_picture;
    bool m_sending = false;
    DoubtTextField* m_message = nullptr;
    QVBoxLayout* m_previewSlot = nullptr;
};
