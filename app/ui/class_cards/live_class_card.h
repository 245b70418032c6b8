#pragma once

#include "app/models/live/course_live_data.h"
#include "app/ui/class_cards/class_pdfs.h"

#include <QWidget>

// What the live and upcoming class designs share: the record, whether the
// list shows it as live now, its lock and its PDFs, and the taps.
class LiveClassCard : public QWidget {
    Q_OBJECT

public:
    [[nodiscard]] const CourseLiveData& liveClass() const { return m_liveClass; }
    [[nodiscard]] bool isLive() const { return m_isLive; }
    [[nodiscard]] bool isLocked() const { return m_locked; }

protected:
    LiveClassCard(const CourseLiveData& liveClass, bool isLive, QWidget* parent);

    // The live-class flow; it makes its own access check, so a locked card
    // starts it too.
    void watch() const;
    // The view-PDF icon: a class not bought ("0") only says so; otherwise the
    // option sheet, whose actions do nothing while the card is locked.
    void viewPdf();

    CourseLiveData m_liveClass;
    bool m_isLive;
    bool m_locked;
    ClassPdfs m_pdfs;
};
