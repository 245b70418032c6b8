#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;
struct SignInData;

// Short outcomes and blocking waits, shown on the navigator (and its page)
// nearest to `context`. Dialogs are routes there: closing one is a pop. Each
// operation that shows something throws std::logic_error when `context` has
// no navigator.
namespace UIHelper {

// A snack bar with `text` for 2 seconds; nothing for a blank or absent text.
void showMessage(const QWidget* context, const QString& text = {});

// The error view of many screens: "Uh Oh! Please retry " centred in the
// available space. A new parentless widget.
[[nodiscard]] QWidget* commonErrorMessage();

// The same text with a "Retry" button under it that runs `retry`, for a
// view whose load the user can send again instead of leaving the page.
[[nodiscard]] QWidget* commonErrorMessage(const std::function<void()>& retry);

// Blocks the page with a "Please wait..." dialog that a tap outside does not
// close; the caller closes it with one pop when its work ends.
void showLoaderDialog(const QWidget* context);

// A message dialog that closes itself after 2 seconds; a tap outside closes
// it sooner. Completes once it is closed.
QCoro::Task<> showDialogMessage(const QWidget* context, QString text);

// A success dialog with the done picture that closes itself after 2 seconds
// and ignores taps outside. Completes once it is closed.
QCoro::Task<> showSuccessDialog(const QWidget* context, QString text);

// "Oops.. Payment Unsuccessful" with an "OK" button that closes the dialog
// (and nothing below it). Returns at once.
void showTransactionFailedDialog(const QWidget* context);

// The post-payment Telegram group invite of the item `itemId` of the kind
// whose wire code is `itemType`, in a dialog a tap outside does not close.
// Returns at once.
void showTelegramLinkDialog(const QWidget* context, const QString& itemId, const QString& itemType);

// The image at `imageUrl`, zoomable, over a dimmed page with a "Close "
// button. Returns at once.
void showFullScreenImage(const QWidget* context, const QString& imageUrl);

// Sets the help chat's first message to this build's welcome for `user`.
// A user without a name is greeted without one. Throws std::logic_error
// before the flavor configuration exists.
void setWelcomeChatMsg(const SignInData& user);

} // namespace UIHelper
