#pragma once

#include "app/models/uploads/presigned_url_data.h"
#include "platform/image_picker/image_picker.h"
#include "tools/loopback-http/fake_http_server.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <stdexcept>

// What the doubt screens' pictures need around them in tests: a picker
// without a camera, the upload's routes on the loopback fake, and a picture
// to pick.
namespace doubt_pictures {

inline const QString kPresignRoute = QStringLiteral("/api//post/generateTencentPresignedUrl");

// Every pick fails with the message of a computer without a camera.
class CameralessPicker final : public os::ImagePicker {
public:
    QCoro::Task<std::optional<QString>> pickImage(os::ImageSource, QWidget*) override
    {
        throw std::runtime_error("No camera was found on this computer.");
        co_return std::nullopt;
    }
};

// The presigned upload on `server`: the presign gives its own PUT address,
// which takes the file, and `uploadedUrl` as the stored file's URL.
inline void serveUploads(ts::FakeHttpServer& server, const QString& uploadedUrl)
{
    tk::Json presigned = {{"status", 200}, {"msg", "ok"}};
    presigned["data"] = PresignedUrlData{.presignedUrl = server.url(QStringLiteral("upload/object")).toString(),
                                         .actualUrl = uploadedUrl}
                            .toJson();
    server.on("POST", kPresignRoute, ts::FakeReply::json(presigned));
    server.on("PUT", QStringLiteral("/upload/object"), ts::FakeReply::empty(200));
}

// A small picture saved at `path`; false when it could not be.
[[nodiscard]] inline bool savePicture(const QString& path)
{
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    return picture.save(path);
}

} // namespace doubt_pictures
