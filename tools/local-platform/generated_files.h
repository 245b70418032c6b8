#pragma once

#include "tools/loopback-http/file_reply.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace platform_demo {

// Files of any size for download tests and benchmarks, made from their
// offsets as they are read, so nothing is stored: /media/generated/<bytes>.bin.
// Each size's SHA-256 is computed when first asked for and kept.
class GeneratedFiles {
public:
    // The file `name` ("1048576.bin") names; none for another name or a
    // size past 64 GiB.
    [[nodiscard]] std::optional<ts::ServedFile> file(const QString& name);

    // `length` bytes of any generated file from `offset`.
    [[nodiscard]] static QByteArray bytes(qint64 offset, qint64 length);

private:
    QHash<qint64, QByteArray> m_digests;
};

} // namespace platform_demo
