#pragma once

#include "toolkit/widgets/screen.h"

#include <QString>

#include <memory>

class FreeCourseSubjectBloc;
struct FreeCourseTopicData;

// The recorded free classes of one topic: PDF items ("PDF" exactly) with
// the course content lists' PDF card, free and not bought, the others with
// FreeCourseRecordedCard. Owns a controller of its own, asked for the
// classes when made and closed with the page.
class FreeCourseRecorded final : public tk::Screen {
    Q_OBJECT

public:
    FreeCourseRecorded(const FreeCourseTopicData& topic, QString examId, QString subjectId, QWidget* parent = nullptr);
    ~FreeCourseRecorded() override;
    Q_DISABLE_COPY_MOVE(FreeCourseRecorded)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    std::unique_ptr<FreeCourseSubjectBloc> m_bloc;
};
