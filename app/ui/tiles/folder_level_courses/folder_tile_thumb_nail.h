#pragma once

#include "app/ui/image_builder.h"

#include <QPixmap>
#include <QString>

#include <optional>

class QPainter;
class QRect;
class QWidget;
struct CourseRecordData;

// A content card's picture, 16:9, which the card paints: the item's
// thumbnail, else its YouTube picture, the document or folder picture by
// kind; over it a grey lock when locked, or a white play mark on an open
// video.
class FolderTileThumbNail final {
public:
    enum class Mark { none, lock, play };

    // `kind`: the lower-cased material type; `thumbnail`: the thumbnail as
    // text ("null" when missing, which is not blank). `owner` paints it and
    // is repainted when a server picture arrives.
    FolderTileThumbNail(QWidget* owner, const QString& kind, const QString& thumbnail, bool locked,
                        const CourseRecordData& item);
    Q_DISABLE_COPY_MOVE(FolderTileThumbNail)

    [[nodiscard]] static int heightForWidth(int width) { return width * 9 / 16; }
    [[nodiscard]] Mark mark() const { return m_mark; }

    void paint(QPainter& painter, const QRect& box) const;

private:
    // The server picture, or the document or folder picture of the build.
    std::optional<PaintedPicture> m_network;
    QPixmap m_asset;
    // Whether the asset is the picture itself, stretched over the box, or a
    // stand-in icon drawn in its middle.
    bool m_assetStretched = false;
    Mark m_mark = Mark::none;
};
