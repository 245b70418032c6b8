#pragma once

#include "app/ui/observable_value.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

struct CustomResponseModel;

// The content of the dialog after a paid purchase that comes with a Telegram
// group: it waits for the server to make the buyer's invite link (asking
// again once while the link is not ready), shows it with copy and join, and
// on closing leads to the payment success screen. Its fetch starts when it is
// made; a dialog that has gone ignores a late answer.
class PostPaymentTelegramLinkDialog final : public QWidget {
    Q_OBJECT

public:
    PostPaymentTelegramLinkDialog(QString itemId, QString itemType, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(PostPaymentTelegramLinkDialog)

    // Wide enough for its title on one line where the window allows it;
    // narrower windows wrap the texts.
    [[nodiscard]] QSize sizeHint() const override;

    // The values the view follows.
    [[nodiscard]] ObservableValue<bool>& loading() { return m_loading; }
    [[nodiscard]] ObservableValue<bool>& failed() { return m_failed; }
    [[nodiscard]] ObservableValue<QString>& statusText() { return m_statusText; }
    [[nodiscard]] ObservableValue<std::optional<QString>>& inviteLink() { return m_inviteLink; }

    // Waits, asks, and on "not ready" waits and asks once more; the answer
    // ends in success, failure or closing.
    QCoro::Task<> fetchLink();
    void setSuccessResponse(const std::optional<QString>& link);
    void setFailureResponse();
    // Closes the dialog and opens the payment success screen over the pages
    // below it.
    void closeDialog();
    // Starts the fetch over; nothing while one runs.
    void retry();

private:
    // What the last answer of a fetch leads to.
    void settle(const std::optional<CustomResponseModel>& answer);
    [[nodiscard]] QWidget* headerRow();
    [[nodiscard]] QWidget* body(bool isLoading);
    [[nodiscard]] QWidget* linkBox(const QString& link);
    void copyLink(const QString& link);
    void joinGroup(const QString& link);

    QString m_itemId;
    QString m_itemType;
    bool m_fetching = false;
    ObservableValue<bool> m_loading{true};
    ObservableValue<bool> m_failed{false};
    ObservableValue<QString> m_statusText;
    ObservableValue<std::optional<QString>> m_inviteLink{std::nullopt};
};
