#include "app/screens/doubts/add_discusstion.h"

#include "app/blocs/doubt/doubt_bloc.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/doubts/doubt_parts.h"
#include "app/screens/doubts/doubt_picture_upload.h"
#include "app/screens/doubts/doubt_text_field.h"
#include "app/screens/doubts/round_icon_button.h"
#include "app/screens/doubts/upload_media_pop_up.h"
#include "app/screens/profile_field.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/primary_button.h"
#include "toolkit/async/detach.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/widgets/bloc_listener.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kAskSideMargin = 15;
constexpr int kAskPreviewSide = 150;
constexpr int kAskRemoveSide = 20;
constexpr int kAskAddPictureSide = 30;
constexpr MaterialIcon kAskPlusIcon{0xE145}; // add

// The id of the first choice named `chosen`; `fallback` without choices or
// a choice of that name.
template<typename Choice, typename NameOf>
QString firstIdNamed(const std::optional<QList<Choice>>& choices, const std::optional<QString>& chosen, NameOf nameOf,
                     const QString& fallback)
{
    if (!choices || !chosen)
        return fallback;
    for (const Choice& choice : *choices) {
        if (nameOf(choice) == *chosen)
            return choice.id;
    }
    return fallback;
}

} // namespace

AddDiscusstion::AddDiscusstion(bool myDoubts, QString courseId, QWidget* parent)
    : tk::Screen(parent), m_myDoubts(myDoubts), m_courseId(std::move(courseId))
{
    setObjectName(QStringLiteral("AddDiscusstion"));
}

AddDiscusstion::~AddDiscusstion() = default;

QWidget* AddDiscusstion::build()
{
    const std::optional<SignInData> user = LocalRepo().getUserData();
    if (!user)
        return new Loading;
    m_userName = user->name;
    DoubtBloc& bloc = tk::read<DoubtBloc>(this);
    m_listener =
        std::make_unique<tk::BlocListener<DoubtState>>(bloc, [this](const DoubtState& state) { react(state); });
    bloc.add(LoadDoubtExam{.start = QStringLiteral("-1")});
    return new CustomScaffold({.body = form(), .title = QStringLiteral("Add Discussion")});
}

void AddDiscusstion::react(const DoubtState& state)
{
    DoubtBloc& bloc = tk::read<DoubtBloc>(this);
    if (const auto* exams = std::get_if<DoubtExamLoaded>(&state)) {
        m_exams = exams->exams;
        m_chosenExam = exams->exams.last().examName;
        QStringList names;
        for (const DoubtExamData& exam : exams->exams)
            names.append(exam.examName);
        showPicker(m_examSlot, QStringLiteral("examPicker"), QStringLiteral("Choose Exam"), names,
                   int(names.size()) - 1, &m_chosenExam);
        bloc.add(LoadDoubtTeacher{.courseId = m_courseId});
    } else if (std::holds_alternative<NoDoubtExams>(state)) {
        bloc.add(LoadDoubtTeacher{.courseId = m_courseId});
    } else if (const auto* teachers = std::get_if<DoubtTeacherLoaded>(&state)) {
        m_teachers = teachers->teachers;
        m_chosenTeacher = teachers->teachers.first().name;
        QStringList names;
        for (const DoubtTeacherData& teacher : teachers->teachers)
            names.append(teacher.name);
        showPicker(m_teacherSlot, QStringLiteral("teacherPicker"), QStringLiteral("Select Teacher"), names, 0,
                   &m_chosenTeacher);
        loadDoubts();
    } else if (std::holds_alternative<NoDoubtTeachers>(state) || std::holds_alternative<DoubtAdded>(state) ||
               std::holds_alternative<DoubtDeleted>(state)) {
        loadDoubts();
    }
}

void AddDiscusstion::loadDoubts()
{
    // As the discussion screen underneath asks for its list.
    tk::read<DoubtBloc>(this).add(LoadDoubt{.start = QStringLiteral("-1"),
                                            .courseId = m_courseId,
                                            .userId = m_myDoubts ? QString() : QStringLiteral("-1")});
}

QWidget* AddDiscusstion::form()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(14);

    auto* author = new QHBoxLayout;
    author->setSpacing(10);
    author->addWidget(doubt_parts::avatar(m_userName));
    QLabel* name =
        course_widgets::label(m_userName, {.color = tk::Color(0xFF424242), .fontSize = 14, .fontWeight = 600});
    name->setObjectName(QStringLiteral("askAuthor"));
    author->addWidget(name);
    author->addStretch();
    column->addLayout(author);

    for (QVBoxLayout** slot : {&m_examSlot, &m_teacherSlot}) {
        *slot = new QVBoxLayout;
        (*slot)->setContentsMargins(0, 0, 0, 0);
        (*slot)->setSpacing(6);
        column->addLayout(*slot);
    }
    column->addWidget(questionCard());
    m_previewSlot = new QVBoxLayout;
    m_previewSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_previewSlot);
    column->addStretch();

    auto* page = new QWidget;
    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(kAskSideMargin, 0, kAskSideMargin, 0);
    pageColumn->setSpacing(0);
    pageColumn->addWidget(course_widgets::verticalScroll(content), 1);
    auto* postButton =
        new PrimaryButton({.onPressed = [this] { onPostDoubtButtonPressed(); }, .title = QStringLiteral("Post")});
    postButton->setObjectName(QStringLiteral("postDoubtButton"));
    pageColumn->addWidget(postButton);
    pageColumn->addSpacing(20);
    return page;
}

QWidget* AddDiscusstion::questionCard()
{
    auto* card = new QFrame;
    card->setObjectName(QStringLiteral("askQuestionCard"));
    card->setStyleSheet(QStringLiteral("#askQuestionCard { background: #F5F5F5; border: 1px solid #E0E0E0;"
                                       " border-radius: 8px; }"
                                       "QPlainTextEdit { background: white; border: 1px solid #BDBDBD;"
                                       " border-radius: 4px; }"));
    // As high as its field, however tall the page.
    card->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* stack = new QGridLayout(card);
    stack->setContentsMargins(10, 10, 10, 10);
    m_question = new DoubtTextField(QStringLiteral("Type here ..."), 6, 10);
    m_question->setObjectName(QStringLiteral("askQuestionField"));
    stack->addWidget(m_question, 0, 0);
    auto* addPicture =
        new RoundIconButton({.icon = kAskPlusIcon, .side = kAskAddPictureSide, .fill = Qt::black},
                            QStringLiteral("addPictureButton"), QStringLiteral("Add a picture"),
                            [self = QPointer<AddDiscusstion>(this)] { tk::detach(openMediaPicker(self)); });
    stack->addWidget(addPicture, 0, 0, Qt::AlignBottom | Qt::AlignRight);
    return card;
}

void AddDiscusstion::showPicker(QVBoxLayout* slot, const QString& name, const QString& label, const QStringList& names,
                                int current, std::optional<QString>* chosen)
{
    doubt_parts::clearLayout(slot);
    QLabel* caption = course_widgets::label(label, {.color = tk::Color(0xFF000000), .fontSize = 14, .fontWeight = 600});
    slot->addWidget(caption);
    auto* picker = new QComboBox;
    picker->setObjectName(name);
    picker->setAccessibleName(label);
    picker->addItems(names);
    picker->setCurrentIndex(current);
    picker->setStyleSheet(QStringLiteral("QComboBox { background: white; border: 1px solid #9E9E9E;"
                                         " border-radius: 8px; padding: 8px 10px; }"));
    connect(picker, &QComboBox::currentTextChanged, this, [chosen](const QString& text) { *chosen = text; });
    caption->setBuddy(picker);
    slot->addWidget(picker);
}

void AddDiscusstion::setPicture(std::optional<QString> path)
{
    m_picture = std::move(path);
    showPreview();
}

void AddDiscusstion::showPreview()
{
    doubt_parts::clearLayout(m_previewSlot);
    if (!m_picture)
        return;
    QWidget* box = doubt_parts::picturePreview(QStringLiteral("askPicturePreview"), *m_picture, kAskRemoveSide,
                                               [this] { setPicture(std::nullopt); });
    box->setFixedSize(kAskPreviewSide, kAskPreviewSide);
    m_previewSlot->addWidget(box, 0, Qt::AlignLeft);
}

QCoro::Task<> AddDiscusstion::openMediaPicker(QPointer<AddDiscusstion> self)
{
    if (!self)
        co_return;
    const std::optional<QString> path = co_await UploadMediaPopUp::show(self, true);
    if (self && path)
        self->setPicture(path);
}

void AddDiscusstion::onPostDoubtButtonPressed()
{
    if (m_posting || !m_question)
        return;
    const QString teacherId = firstIdNamed(
        m_teachers, m_chosenTeacher, [](const DoubtTeacherData& teacher) { return teacher.name; }, QString());
    const QString examId = firstIdNamed(
        m_exams, m_chosenExam, [](const DoubtExamData& exam) { return exam.examName; }, QStringLiteral("-1"));
    if (UIHelper::isStringNOE(m_question->toPlainText())) {
        UIHelper::showMessage(this, kEmptyMessage);
        return;
    }
    tk::detach(post(this, examId, teacherId));
}

QCoro::Task<> AddDiscusstion::post(QPointer<AddDiscusstion> self, QString examId, QString teacherId)
{
    self->m_posting = true;
    const QPointer<QWidget> context = self.data();
    const std::optional<QString> picture = self->m_picture;
    const std::optional<QString> imageUrl = co_await uploadDoubtPictureWaiting(context, picture);
    if (!self)
        co_return;
    self->m_posting = false;
    // Without a URL the upload said why; the question stays for another try.
    if (!imageUrl)
        co_return;
    tk::read<DoubtBloc>(self).add(AddDoubt{.doubt = self->m_question->toPlainText(),
                                           .examId = examId,
                                           .courseId = self->m_courseId,
                                           .teacherId = teacherId,
                                           .imageUrl = *imageUrl,
                                           .teacherName = self->m_chosenTeacher.value_or(QString())});
    self->m_question->clear();
    self->setPicture(std::nullopt);
    closeDialogAbove(self);
}
