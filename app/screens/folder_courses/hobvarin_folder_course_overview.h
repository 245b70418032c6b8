#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/courses/faq_data.h"
#include "app/models/courses/plan_data.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QPointer>

#include <optional>

class QVBoxLayout;

// The Hobvarin design of a folder course's "Overview" tab: up to three plan
// cards to choose from with the chosen plan's features, the promotional
// video, the description, the demo strip, the faculty from the shared
// instructors controller, the FAQs (loaded by the page itself, hidden when
// they fail), and a price bar with the buy button.
class HobvarinFolderCourseOverview final : public tk::Screen {
    Q_OBJECT

public:
    explicit HobvarinFolderCourseOverview(const AllCourseData& course, QWidget* parent = nullptr);
    ~HobvarinFolderCourseOverview() override;
    Q_DISABLE_COPY_MOVE(HobvarinFolderCourseOverview)

    [[nodiscard]] int selectedPlan() const { return m_selected; }
    [[nodiscard]] const QList<PlanData>& plans() const { return m_plans; }
    [[nodiscard]] const std::optional<QList<FaqData>>& faqs() const { return m_faqs; }
    // Chooses a plan card and redraws.
    void selectPlan(int index);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] std::optional<PlanData> chosenPlan() const;
    [[nodiscard]] QWidget* planBlock();
    [[nodiscard]] QWidget* faqSection() const;
    [[nodiscard]] QWidget* priceBar() const;
    void loadFaqs();

    AllCourseData m_course;
    QList<PlanData> m_plans;
    bool m_hasPricingPlans;
    int m_selected = 0;
    std::optional<QList<FaqData>> m_faqs;
    bool m_loadSent = false;
};
