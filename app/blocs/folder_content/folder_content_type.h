#pragma once

#include <QString>

// The content filter of a sub-folder list; `type` is the text sent as the
// request field "type".
enum class FolderContentType { video, pdf, test };

[[nodiscard]] inline QString type(FolderContentType filter)
{
    switch (filter) {
    case FolderContentType::video:
        return QStringLiteral("VIDEO");
    case FolderContentType::pdf:
        return QStringLiteral("PDF");
    case FolderContentType::test:
        return QStringLiteral("TEST");
    }
    return {};
}
