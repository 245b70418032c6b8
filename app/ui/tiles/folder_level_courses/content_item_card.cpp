#include "app/ui/tiles/folder_level_courses/content_item_card.h"

#include "app/config/flavor_config.h"
#include "app/config/records/folder_course_content_config.h"
#include "app/helpers/course_content_material_type.h"
#include "app/helpers/folder_course_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/courses/course_text.h"
#include "app/ui/elided_text.h"
#include "app/ui/tiles/folder_level_courses/content_card_rules.h"
#include "app/ui/tiles/folder_level_courses/folder_card_parts.h"
#include "app/ui/tiles/folder_level_courses/folder_tile_sub_title.h"
#include "app/ui/tiles/folder_level_courses/folder_tile_thumb_nail.h"
#include "toolkit/async/detach.h"
#include "toolkit/text/dart_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kCardGap = 10;

} // namespace

ContentItemCard::ContentItemCard(Properties properties, QWidget* parent)
    : RoundedTapBox(
          {.fill = Qt::white, .border = QColor(0xFFE0E0E0), .borderWidth = 1, .radius = 12}, [this] { open(); },
          parent),
      m_properties(std::move(properties)),
      m_available(content_card_rules::isAvailable(m_properties.item)),
      m_locked(content_card_rules::isLocked(m_properties.item, m_properties.course))
{
    const CourseRecordData& item = m_properties.item;
    const QString kind = content_card_rules::kind(item);
    setObjectName(m_properties.inSubFolder ? QStringLiteral("SubFolderContentTile")
                                           : QStringLiteral("FolderCourseContentTile"));
    setAccessibleName(courseText(item.title));

    auto* text = new QVBoxLayout;
    text->setSpacing(0);
    text->addWidget(
        new ElidedText(courseText(item.title), {.color = tk::Color(0xFF212121), .fontSize = 16, .fontWeight = 600}, 1));
    const FolderCourseContentConfig labels =
        FlavorConfig::instance().folderCourseContentConfig.value_or(FolderCourseContentConfig{});
    text->addWidget(new FolderTileSubTitle(item, m_properties.course, labels,
                                           {.kind = kind,
                                            .locked = m_locked,
                                            .available = m_available,
                                            .completedIds = m_properties.completedIds,
                                            .onWatch = [this] { openThroughRouter(false, true); }}));
    const bool subjective =
        course_content_material_type::fromJson(item.materialType) == CourseContentMaterialType::subjectiveTest;
    if (m_properties.inSubFolder && subjective && m_properties.completedIds &&
        m_properties.completedIds->contains(courseText(item.testTitleId))) {
        const tk::Color primary = FlavorConfig::instance().primaryColor.value_or(tk::Color(0xFF1565C0));
        text->addWidget(folder_card_parts::text(QStringLiteral("Attempted"),
                                                {.color = primary, .fontSize = 14, .fontWeight = 600}));
    }
    text->addStretch();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kCardGap, kCardGap, kCardGap, kCardGap);
    row->setSpacing(kCardGap);
    row->addWidget(new FolderTileThumbNail(kind, tk::dartText(item.thumbnail), m_locked, item), 3, Qt::AlignTop);
    row->addLayout(text, 7);
}

void ContentItemCard::open()
{
    if (!m_available)
        return;
    if (m_properties.inSubFolder)
        openThroughRouter(true, false);
    else
        openThroughRouter(false, true);
}

void ContentItemCard::openThroughRouter(bool chooseScreen, bool initialNavigation)
{
    if (m_locked) {
        UIHelper::showMessage(this, FlavorConfig::instance().purchaseCourseMessage.value_or(QString()));
        return;
    }
    tk::detach(FolderCourseHelper::handleContentNavigation(m_properties.item, this, m_properties.course, chooseScreen,
                                                           initialNavigation));
}
