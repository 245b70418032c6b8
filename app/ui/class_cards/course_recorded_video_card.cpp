#include "app/ui/class_cards/course_recorded_video_card.h"

#include "app/config/flavor_config.h"
#include "app/helpers/ui_helper_youtube.h"
#include "app/models/courses/course_text.h"
#include "app/ui/class_cards/class_card_openers.h"
#include "app/ui/class_cards/class_card_parts.h"
#include "app/ui/class_cards/class_pdfs.h"
#include "app/ui/tappable_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace parts = class_card_parts;

CourseRecordedVideoCard::CourseRecordedVideoCard(Properties properties, QWidget* parent)
    : QWidget(parent), m_p(std::move(properties)), m_locked(!m_p.isPurchased && !m_p.isFree)
{
    setObjectName(QStringLiteral("CourseRecordedVideoCard"));
    auto* card = new TappableCard(whenOpen([this] { watch(); }));
    card->setObjectName(QStringLiteral("recordedVideoCard"));
    auto* row = parts::cardRow(card);
    row->addWidget(parts::picture({.url = UIHelper::getThumbnail(courseText(m_p.item.thumbnail)), .locked = m_locked}),
                   0, Qt::AlignTop);
    auto* column = parts::textColumn();
    column->addWidget(parts::title(courseText(m_p.item.title), 2, false));
    const bool withDate = FlavorConfig::instance().dateTimeInRecorded.value_or(false);
    if (!withDate)
        column->addSpacing(10);
    column->addWidget(pdfRow(withDate));
    column->addWidget(buttons());
    column->addStretch();
    row->addLayout(column, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

QWidget* CourseRecordedVideoCard::pdfRow(bool withDate)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    if (withDate)
        row->addWidget(parts::greyText(courseText(m_p.item.dateAndTime)), 1);
    else
        row->addStretch();
    const ClassPdfs pdfs = ClassPdfs::of(m_p.item, m_p.course);
    if (pdfs.any()) {
        row->addWidget(parts::viewPdfIcon([this, pdfs] {
            if (m_locked) {
                ClassCardOpeners::shared().message(this, QStringLiteral("Purchase the course to view this content"));
                return;
            }
            class_pdfs::showSheet(this, pdfs, true);
        }));
    }
    return line;
}

QWidget* CourseRecordedVideoCard::buttons()
{
    const CourseRecordData& item = m_p.item;
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(parts::watchButton(QStringLiteral("Watch "), whenOpen([this] { watch(); })));
    if (parts::namesItem(item.testTitleId)) {
        row->addWidget(parts::watchButton(QStringLiteral("Attempt test"), whenOpen([this] {
                                              ClassCardOpeners::shared().test(this, courseFlag(m_p.item.isPurchased),
                                                                              courseText(m_p.item.testTitleId),
                                                                              courseText(m_p.item.thumbnail));
                                          })));
    }
    if (parts::namesItem(item.quizTitleId)) {
        row->addWidget(parts::watchButton(QStringLiteral("Attempt quiz"), whenOpen([this] {
                                              ClassCardOpeners::shared().quiz(this, courseText(m_p.item.quizTitleId),
                                                                              courseText(m_p.item.title));
                                          })));
    }
    row->addStretch();
    return line;
}

void CourseRecordedVideoCard::watch() const
{
    ClassCardOpeners::shared().recordedVideo(this, m_p.item, m_p.course, m_p.isFolderCourse);
}

std::function<void()> CourseRecordedVideoCard::whenOpen(std::function<void()> action) const
{
    // A locked card's buttons say why they do not act, as the card does.
    return [this, action = std::move(action)] {
        if (m_locked)
            ClassCardOpeners::shared().message(this,
                                               QStringLiteral("You have to purchase the course to view this video"));
        else
            action();
    };
}
