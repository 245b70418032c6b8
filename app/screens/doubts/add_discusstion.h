#pragma once

#include "app/blocs/doubt/doubt_state.h"
#include "app/models/community/doubt_exam_data.h"
#include "app/models/community/doubt_teacher_data.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class DoubtTextField;
class QComboBox;
class QVBoxLayout;

namespace tk {
template<typename State>
class BlocListener;
}

// The ask form: the exam and the teacher a doubt is for, its question and an
// optional picture, and "Post". Each opening loads the exam choices, then the
// course's teachers, then the doubt list again for the discussion screen
// underneath (they share the app-wide DoubtBloc). The choices are held by
// name and turned back into ids only when posting. After a post the form
// stays open and empty for another doubt.
class AddDiscusstion final : public tk::Screen {
    Q_OBJECT

public:
    static inline const QString kEmptyMessage = QStringLiteral("Message cannot be empty");

    AddDiscusstion(bool myDoubts, QString courseId, QWidget* parent = nullptr);
    ~AddDiscusstion() override;
    Q_DISABLE_COPY_MOVE(AddDiscusstion)

    // The "Post" action.
    void onPostDoubtButtonPressed();

    [[nodiscard]] const std::optional<QString>& chosenExam() const { return m_chosenExam; }
    [[nodiscard]] const std::optional<QString>& chosenTeacher() const { return m_chosenTeacher; }
    [[nodiscard]] const std::optional<QString>& picture() const { return m_picture; }
    // Null until built with a signed-in student.
    [[nodiscard]] DoubtTextField* questionField() const { return m_question; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void react(const DoubtState& state);
    void loadDoubts();
    [[nodiscard]] QWidget* form();
    [[nodiscard]] QWidget* questionCard();
    // Puts a picker labelled `label` listing `names` into `slot`, on the
    // item at `current`; picking an item makes it `chosen`.
    void showPicker(QVBoxLayout* slot, const QString& name, const QString& label, const QStringList& names, int current,
                    std::optional<QString>* chosen);
    void showPreview();
    void setPicture(std::optional<QString> path);
    static QCoro::Task<> openMediaPicker(QPointer<AddDiscusstion> self);
    static QCoro::Task<> post(QPointer<AddDiscusstion> self, QString examId, QString teacherId);

    bool m_myDoubts;
    QString m_courseId;
    QString m_userName;
    std::optional<QList<DoubtExamData>> m_exams;
    std::optional<QList<DoubtTeacherData>> m_teachers;
    std::optional<QString> m_chosenExam;
    std::optional<QString> m_chosenTeacher;
    std::optional<QString> m_picture;
    bool m_posting = false;
    DoubtTextField* m_question = nullptr;
    QVBoxLayout* m_examSlot = nullptr;
    QVBoxLayout* m_teacherSlot = nullptr;
    QVBoxLayout* m_previewSlot = nullptr;
    std::unique_ptr<tk::BlocListener<DoubtState>> m_listener;
};
