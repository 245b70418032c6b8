/*
 * Settles in the constructor which picture an item shows and which mark lies over it, and keeps
 * both for painting. The choice sets up a single source: a picture handed to the network painter,
 * or a pixmap made from a bundled asset. Painting only reads that state, the picture first and the
 * mark on top. The owner widget is needed while constructing, as the network picture is tied to it
 * and the asset's pixmap is made for its pixel ratio.
 */
#include "app/ui/tiles/folder_level_courses/folder_tile_thumb_nail.h"

#include "app/helpers/asset_helper.h"
#include "app/helpers/cipher_error.h"
#include "app/helpers/picture_stand_in_icons.h"
#include "app/helpers/security.h"
#include "app/helpers/ui_helper_youtube.h"
#include "app/models/courses/course_record_data.h"
#include "app/models/courses/course_text.h"
#include "app/ui/material_icon_font.h"
#include "app/ui/picture_or_icon.h"

#include <QPainter>
#include <QWidget>

namespace {

constexpr double kThumbMarkSize = 30;
constexpr double kThumbPictureRadius = 7;
constexpr MaterialIcon kThumbLockIcon{0xE897};
constexpr MaterialIcon kThumbPlayIcon{0xE037};
const QColor kThumbLockColor(0xFF9E9E9E);
// A stand-in icon's side: it fits the thumbnail's height at its narrowest.
constexpr int kFolderThumbIconSide = 40;

// The YouTube picture of the enciphered video id; none when it does not
// decipher.
QString youTubePicture(const CourseRecordData& item)
{
    // A video id that does not decipher costs the card only its picture: the empty result goes on
    // to the network painter. Errors of other types still leave the constructor.
    try {
        return UIHelper::getThumbnail(Security::decrypt(courseText(item.videoId)));
    } catch (const CipherError&) {
        return {};
    }
}

} // namespace

FolderTileThumbNail::FolderTileThumbNail(QWidget* owner, const QString& kind, const QString& thumbnail, bool locked,
                                         const CourseRecordData& item)
{
    enum class Marks { none, lock, lockOrPlay };
    Marks marks = Marks::none;
    std::optional<AssetImage> asset;
    // The order of the tests is the rule: a thumbnail beats the YouTube flag, and the flag beats
    // the kind. A "pdf" with no thumbnail but flag "1" thus shows the YouTube picture and, when
    // open, a play mark.
    if (!thumbnail.trimmed().isEmpty()) {
        m_network.emplace(owner, thumbnail);
        marks = kind == u"video" ? Marks::lockOrPlay : Marks::lock;
    } else if (courseText(item.ytFlag) == u"1") {
        m_network.emplace(owner, youTubePicture(item));
        marks = Marks::lockOrPlay;
    } else if (kind == u"pdf" || kind == u"doc") {
        asset = AssetHelper::folderDocIcon();
        marks = Marks::lock;
    } else if (kind == u"video") {
        m_network.emplace(owner, QString());
        marks = Marks::lockOrPlay;
    } else if (kind == u"folder") {
        asset = AssetHelper::folderIcon();
        marks = Marks::lock;
    } else {
        // A kind not named above keeps Marks::none, so it shows no lock even when locked.
        m_network.emplace(owner, QString());
    }
    if (asset) {
        // Painting must know whether the asset resolved to an image or to an icon, since an icon
        // stretched over a 16:9 box would be distorted.
        const std::optional<PictureOrIcon> shown = resolvePicture(*asset);
        m_assetStretched = shown && std::holds_alternative<AssetImage>(*shown);
        m_asset = pictureOrIconPixmap(*asset, kFolderThumbIconSide, kListInfoIconColor, owner->devicePixelRatioF());
    }
    if (locked && marks != Marks::none)
        m_mark = Mark::lock;
    else if (!locked && marks == Marks::lockOrPlay)
        m_mark = Mark::play;
}

void FolderTileThumbNail::paint(QPainter& painter, const QRect& box) const
{
    if (m_network) {
        m_network->paint(painter, box, kThumbPictureRadius);
    } else if (!m_asset.isNull() && m_assetStretched) {
        painter.drawPixmap(box, m_asset);
    } else if (!m_asset.isNull()) {
        // The size in logical pixels is used, as the pixmap may hold more: at pixel ratio 2 a side
        // of 40 has 80 pixels. In a 160 by 90 box it starts 60 from the left and 25 from the top.
        const QSize side = m_asset.deviceIndependentSize().toSize();
        painter.drawPixmap(
            QPoint(box.left() + (box.width() - side.width()) / 2, box.top() + (box.height() - side.height()) / 2),
            m_asset);
    }
    if (m_mark == Mark::none)
        return;
    // Drawn once and kept: a glyph is shaped anew on every paint.
    const int side = int(kThumbMarkSize);
    painter.drawPixmap(QPoint(box.left() + (box.width() - side) / 2, box.top() + (box.height() - side) / 2),
                       materialIconPixmap(m_mark == Mark::lock ? kThumbLockIcon : kThumbPlayIcon, side,
                                          m_mark == Mark::lock ? kThumbLockColor : QColor(Qt::white),
                                          painter.device()->devicePixelRatioF()));
}
