#pragma once

#include "tools/loopback-http/fake_reply.h"
#include "tools/loopback-http/recorded_request.h"

#include <QString>
#include <QTemporaryDir>

namespace platform_demo {

// Presigned uploads: the API hands out an upload URL for an object key,
// PUT /upload/<name> stores the body as <name> in a temporary folder that
// goes with the process, and GET /upload/<name> serves it back. A name is one
// plain file name: letters, digits, '.', '_' and '-', not starting with a dot.
class UploadFolder {
public:
    explicit UploadFolder(QString origin) : m_origin(std::move(origin)) {}

    // The presigned-URL endpoint: {"filePath": "<object key>"} in, the
    // upload URL and the file's final URL out.
    [[nodiscard]] ts::FakeReply presign(const ts::RecordedRequest& request) const;
    [[nodiscard]] ts::FakeReply serve(const ts::RecordedRequest& request) const;
    [[nodiscard]] static bool isUploadName(const QString& name);
    [[nodiscard]] QString path() const { return m_dir.path(); }

private:
    QString m_origin;
    QTemporaryDir m_dir;
};

} // namespace platform_demo
