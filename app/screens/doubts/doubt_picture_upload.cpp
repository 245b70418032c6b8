#include "app/screens/doubts/doubt_picture_upload.h"

#include "app/helpers/bucket_file_upload_helper.h"
#include "app/helpers/logging_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/screens/profile_field.h"
#include "toolkit/async/uncaught_error.h"

#include <exception>

QCoro::Task<std::optional<QString>> uploadDoubtPicture(QPointer<QWidget> context, std::optional<QString> path)
{
    if (!path)
        co_return QString();
    // Named, not temporaries inside the awaited call: this compiler's
    // coroutines destroy those twice.
    BucketFileUploadHelper::ShowMessage tell = [context](const QString& text) {
        if (context)
            UIHelper::showMessage(context, text);
    };
    const QString file = *path;
    try {
        co_return co_await BucketFileUploadHelper::uploadFile(std::move(tell), file, Mime::image);
    } catch (...) {
        dLog(QStringLiteral("uploadDoubtPicture - ") +
             QString::fromStdString(tk::describeError(std::current_exception())));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> uploadDoubtPictureWaiting(QPointer<QWidget> context, std::optional<QString> path)
{
    UIHelper::showLoaderDialog(context);
    std::optional<QString> url = co_await uploadDoubtPicture(context, path);
    if (!url && context)
        closeDialogAbove(context);
    co_return url;
}
