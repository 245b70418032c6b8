#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/screens/installment_screen/installment_choice.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QPointer>

class InstallmentCard;

// "With Installment": a course's instalments as cards under the course's
// picture, name and description, where the student chooses the run of
// instalments to pay now; the button below starts the course purchase with
// that choice ("Please select at least one installment." with none).
class InstallmentScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit InstallmentScreen(AllCourseData course, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(InstallmentScreen)

    [[nodiscard]] const InstallmentChoice& choice() const { return m_choice; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* header() const;
    void onCardTap(int index);
    void buy();

    AllCourseData m_course;
    InstallmentChoice m_choice;
    QList<QPointer<InstallmentCard>> m_cards;
};

// Whether `course` switches payment off (allow_payment "0"), when it is
// told on `context`: "Payment is disabled for this course".
bool refusePaymentIfDisabled(const QWidget* context, const AllCourseData& course);

// Opens the instalment screen for `course` unless it refuses payment.
void openInstallmentScreen(const QWidget* context, const AllCourseData& course);
