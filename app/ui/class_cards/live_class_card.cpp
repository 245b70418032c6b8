#include "app/ui/class_cards/live_class_card.h"

#include "app/config/flavor_config.h"
#include "app/models/courses/course_text.h"
#include "app/ui/class_cards/class_card_openers.h"
#include "app/ui/class_cards/class_card_parts.h"

LiveClassCard::LiveClassCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent)
    : QWidget(parent),
      m_liveClass(liveClass),
      m_isLive(isLive),
      m_locked(class_card_parts::isLiveClassLocked(liveClass)),
      m_pdfs(ClassPdfs::of(liveClass))
{}

void LiveClassCard::watch() const
{
    ClassCardOpeners::shared().liveClass(this, m_liveClass, courseFlag(m_liveClass.folderWiseCourse));
}

void LiveClassCard::viewPdf()
{
    if (courseText(m_liveClass.isPurchased) == u"0") {
        ClassCardOpeners::shared().message(this, FlavorConfig::instance().purchaseCourseMessage.value_or(QString()));
        return;
    }
    class_pdfs::showSheet(this, m_pdfs, !m_locked);
}
