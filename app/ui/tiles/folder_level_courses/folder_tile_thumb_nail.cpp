#include "app/ui/tiles/folder_level_courses/folder_tile_thumb_nail.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_youtube.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/image_builder.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/picture_or_icon.h"

#include <QLabel>
#include <QResizeEvent>

namespace {

constexpr double kMarkSize = 30;
constexpr MaterialIcon kLockIcon{0xE897};
constexpr MaterialIcon kPlayIcon{0xE037};

QWidget* networkPicture(const QString& url)
{
    return new ImageBuilder({.imageUrl = url, .fit = BoxFit::Cover, .radius = 7});
}

// A stand-in icon's side: it fits the thumbnail's height at its narrowest.
constexpr int kFolderThumbIconSide = 40;

QWidget* assetPicture(const AssetImage& picture)
{
    return pictureOrIconLabel(picture, kFolderThumbIconSide, kListInfoIconColor);
}

// The YouTube picture of the enciphered video id; none when it does not
// decipher.
QString youTubePicture(const CourseRecordData& item)
{
    try {
        return UIHelper::getThumbnail(Security::decrypt(courseText(item.videoId)));
    } catch (const CipherError&) {
        return {};
    }
}

} // namespace

FolderTileThumbNail::FolderTileThumbNail(const QString& kind, const QString& thumbnail, bool locked,
                                         const CourseRecordData& item, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FolderTileThumbNail"));
    enum class Mark { none, lock, lockOrPlay };
    Mark mark = Mark::none;
    if (!thumbnail.trimmed().isEmpty()) {
        m_picture = networkPicture(thumbnail);
        mark = kind == u"video" ? Mark::lockOrPlay : Mark::lock;
    } else if (courseText(item.ytFlag) == u"1") {
        m_picture = networkPicture(youTubePicture(item));
        mark = Mark::lockOrPlay;
    } else if (kind == u"pdf" || kind == u"doc") {
        m_picture = assetPicture(AssetHelper::folderDocIcon());
        mark = Mark::lock;
    } else if (kind == u"video") {
        m_picture = networkPicture(QString());
        mark = Mark::lockOrPlay;
    } else if (kind == u"folder") {
        m_picture = assetPicture(AssetHelper::folderIcon());
        mark = Mark::lock;
    } else {
        m_picture = networkPicture(QString());
    }
    m_picture->setParent(this);
    if (locked && mark != Mark::none) {
        m_mark = new MaterialIconView(kLockIcon, kMarkSize, QColor(0xFF9E9E9E), this);
        m_mark->setObjectName(QStringLiteral("contentLock"));
    } else if (!locked && mark == Mark::lockOrPlay) {
        m_mark = new MaterialIconView(kPlayIcon, kMarkSize, Qt::white, this);
        m_mark->setObjectName(QStringLiteral("contentPlay"));
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int FolderTileThumbNail::heightForWidth(int width) const
{
    return width * 9 / 16;
}

QSize FolderTileThumbNail::sizeHint() const
{
    return {96, heightForWidth(96)};
}

void FolderTileThumbNail::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_picture->setGeometry(rect());
    if (m_mark) {
        const QSize size = m_mark->sizeHint();
        m_mark->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
        m_mark->raise();
    }
}
