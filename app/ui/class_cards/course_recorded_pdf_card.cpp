#include "app/ui/class_cards/course_recorded_pdf_card.h"

#include "app/config/flavor_config.h"
#include "app/helpers/asset_helper.h"
#include "app/models/courses/course_text.h"
#include "app/ui/class_cards/class_card_openers.h"
#include "app/ui/class_cards/class_card_parts.h"
#include "app/ui/class_cards/class_pdfs.h"
#include "app/ui/tiles/folder_level_courses/content_card_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace parts = class_card_parts;

CourseRecordedPDFCard::CourseRecordedPDFCard(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_p(std::move(properties)),
      m_locked(!m_p.isPurchased && !m_p.isFree),
      m_available(content_card_rules::isAvailable(m_p.item))
{
    setObjectName(QStringLiteral("CourseRecordedPDFCard"));
    parts::paintFrame(this);
    const CourseRecordData& item = m_p.item;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(10);
    row->addWidget(parts::picture({.url = courseText(item.thumbnail),
                                   .locked = m_locked,
                                   .lockSize = 40,
                                   .placeholderAsset = AssetHelper::folderPdfIcon().assetName}),
                   0, Qt::AlignTop);
    auto* column = parts::textColumn();
    column->addWidget(parts::title(courseText(item.title), 2));
    const QString when = courseText(item.dateAndTime);
    if (!m_available) {
        column->addWidget(parts::clockLine(QStringLiteral("Accessible on : ") + when, 0xFFF44336));
    } else {
        auto* line = new QHBoxLayout;
        if (!parts::isBlank(item.dateAndTime) && FlavorConfig::instance().dateTimeInRecorded.value_or(false))
            line->addWidget(parts::greyText(when), 1);
        else
            line->addStretch();
        // The sheet offers the item's first and second PDF and opens the one
        // chosen.
        const ClassPdfs pdfs = ClassPdfs::of(item, m_p.course);
        if (pdfs.any()) {
            line->addWidget(parts::viewPdfIcon([this, pdfs] {
                if (m_locked) {
                    ClassCardOpeners::shared().message(
                        this, QStringLiteral("You have to purchase the course to view this pdf"));
                    return;
                }
                class_pdfs::showSheet(this, pdfs, true);
            }));
        }
        column->addLayout(line);
    }
    column->addStretch();
    row->addLayout(column, 1);
}
