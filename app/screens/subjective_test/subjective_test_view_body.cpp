/*
 * Runs the three tabs of a typed or PDF answer: the assignment paper, the upload tab and the
 * result. The outer PageStack follows the tab selection, while the one inside the upload tab
 * follows the attempt state through showUploadPage(). submitAnswer() checks the input, uploads the
 * PDF if there is one, posts the answer and, once accepted, calls load() on the attempt, whose new
 * states then move the upload and result tabs on. pickFile() and submitAnswer() are coroutines
 * that may outlive the widget, so they test a QPointer after each wait before touching a member.
 */
#include "app/screens/subjective_test/subjective_test_view_body.h"

#include "app/api/network_helper.h"
#include "app/config/flavor_config.h"
#include "app/helpers/bucket_file_upload_helper.h"
#include "app/helpers/subjective_test_window.h"
#include "app/helpers/ui_helper_input.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/quizzes/post_subjective_test_response.h"
#include "app/screens/subjective_test/subjective_attempt_of_test.h"
#include "app/screens/subjective_test/subjective_test_links.h"
#include "app/screens/subjective_test/subjective_test_parts.h"
#include "app/screens/subjective_test/subjective_test_result_widget.h"
#include "app/storage/local_repo.h"
#include "app/ui/lines_text_box.h"
#include "app/ui/loading.h"
#include "app/ui/primary_button.h"
#include "app/ui/secondary_button.h"
#include "platform/image_picker/image_picker.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/json/json.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/time/clock.h"

#include <QFile>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace {

using namespace subjective_test_parts;

// The values are page indexes in m_uploadPages, so their order must match the order of the
// addPage() calls in the constructor: answerForm is 0, failed is 3.
enum UploadPage { answerForm, submitted, loading, failed };

constexpr int kAnswerLines = 5;
constexpr tk::Color kBodyTextColor{0xFF212121};
constexpr tk::Color kNoteColor{0xFF757575};
const TextStyle kBodyLabelStyle{.color = kBodyTextColor, .fontSize = 15, .fontWeight = 600};

// Validation failures read as the app's exceptions do.
QString refusalText(const char* reason)
{
    // For example, "Please select a file" becomes "Exception: Please select a file". fromLatin1()
    // suits the plain ASCII reasons passed here.
    return QStringLiteral("Exception: ") + QString::fromLatin1(reason);
}

// A tab's page: `content` on a light box at its top.
QWidget* boxedPage(QWidget* content)
{
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(lightBox(content));
    outer->addStretch();
    return page;
}

CourseWiseDownloadData groupingFor(const std::optional<AllCourseData>& course,
                                   const std::optional<TestSeriesData>& series)
{
    // A course or series whose texts do not read files the paper under
    // "Others" rather than failing the page.
    try {
        // The course comes before the series, so a test opened with both is filed under its
        // course. If reading the course throws, the series is not tried and the result is
        // others().
        if (course)
            return CourseWiseDownloadData::fromAllCourseData(*course);
        if (series)
            return CourseWiseDownloadData::fromTestSeriesData(*series);
    } catch (const std::exception&) {}
    return CourseWiseDownloadData::others();
}

} // namespace

// m_grouping is computed from m_properties, so m_properties must stay declared before it: members
// are initialised in declaration order, and `properties` has already been moved from.
SubjectiveTestViewBody::SubjectiveTestViewBody(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_properties(std::move(properties)),
      m_grouping(groupingFor(m_properties.course, m_properties.series))
{
    setObjectName(QStringLiteral("SubjectiveTestViewBody"));
    m_uploadPages = new PageStack;
    m_uploadPages->addPage(buildAnswerSubmissionWidget());
    // Stays empty until a loaded state brings a result; showUploadPage() then fills it, so the
    // page index stays the same while its content changes.
    m_submittedSlot = new QWidget;
    (new QVBoxLayout(m_submittedSlot))->setContentsMargins(0, 0, 0, 0);
    m_uploadPages->addPage(m_submittedSlot);
    m_uploadPages->addPage(new Loading);
    m_uploadPages->addPage(centredText(kUnexpectedErrorText));

    m_tabs = new PageStack;
    // The order fixes what a tab selection means: 0 is the assignment, 1 the upload tab, 2 the
    // result.
    m_tabs->addPage(buildDownloadPageView());
    m_tabs->addPage(m_uploadPages);
    m_tabs->addPage(new SubjectiveTestResultWidget(m_properties.attempt->state()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    // The current selection is shown by hand here, and the current attempt state likewise below,
    // so both stacks show a page before the first change arrives. load() comes last so that the
    // states it brings find the subscriptions in place.
    m_tabs->showPage(m_properties.tabSelection->value());
    m_tabSubscription =
        m_properties.tabSelection->subscribe([this](const int& selection) { m_tabs->showPage(selection); });
    m_attemptSubscription = m_properties.attempt->state().subscribe(
        [this](const SubjectiveTestAttemptState& state) { showUploadPage(state); });
    showUploadPage(m_properties.attempt->state().value());
    m_properties.attempt->load();
}

SubjectiveTestViewBody::~SubjectiveTestViewBody() = default;

QWidget* SubjectiveTestViewBody::buildDownloadPageView()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(text(QStringLiteral("Assignment"), {.color = kBodyTextColor, .fontSize = 17, .fontWeight = 700}));
    column->addWidget(new PrimaryButton({.onPressed =
                                             [this] {
                                                 // The link is read when the button is pressed. A
                                                 // blank one gives a message instead of opening a
                                                 // viewer with nothing to show.
                                                 const QString paper = shown(m_properties.test.pdfUrl);
                                                 if (UIHelper::isStringNOE(paper)) {
                                                     UIHelper::showMessage(this, QStringLiteral("Pdf not available"));
                                                     return;
                                                 }
                                                 openInViewer(paper);
                                             },
                                         .title = QStringLiteral("View and download")}));
    return boxedPage(content);
}

// Builds one of two forms. A text test gets m_solution and no file label; other types get the file
// button and m_fileNameLabel but no m_solution, which is why submitAnswer() tests that pointer
// before reading it. The form is built once, so what was typed survives a switch to another page.
QWidget* SubjectiveTestViewBody::buildAnswerSubmissionWidget()
{
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (m_properties.test.responseType == SubjectiveTestResponseType::text) {
        column->addWidget(text(QStringLiteral("Solution"), kBodyLabelStyle));
        m_solution = answerBox(QStringLiteral("Type your solution here..."), kAnswerLines);
        m_solution->setObjectName(QStringLiteral("solutionInput"));
        column->addWidget(m_solution);
    } else {
        column->addWidget(
            text(QStringLiteral("Upload Answer Sheet"), {.color = kBodyTextColor, .fontSize = 17, .fontWeight = 700}));
        column->addWidget(text(QStringLiteral("* Suggested file format : pdf"), {.color = kNoteColor, .fontSize = 13}));
        column->addWidget(new SecondaryButton(
            {.onPressed = [this] { tk::detach(pickFile()); }, .title = QStringLiteral("Select File")}));
        m_fileNameLabel = text(QString(), {.color = kBodyTextColor, .fontSize = 14});
        m_fileNameLabel->setObjectName(QStringLiteral("pickedFileName"));
        // Hidden while empty, so it takes no room before a file is picked; pickFile() shows it.
        m_fileNameLabel->hide();
        column->addWidget(m_fileNameLabel);
    }
    column->addSpacing(6);
    column->addWidget(text(QStringLiteral("Remarks (Optional)"), kBodyLabelStyle));
    m_remarks = answerBox(QStringLiteral("Write here..."), kAnswerLines);
    m_remarks->setObjectName(QStringLiteral("remarksInput"));
    column->addWidget(m_remarks);
    column->addSpacing(6);
    column->addWidget(
        new PrimaryButton({.onPressed = [this] { tk::detach(submitAnswer()); }, .title = QStringLiteral("Submit")}));
    column->addStretch();
    return form;
}

QWidget* SubjectiveTestViewBody::buildTestSubmittedPageView(const SubjectiveTestAttemptLoaded& loaded)
{
    // Relies on the caller: the result must be present, which showUploadPage() checks before
    // calling.
    const SubjectiveTestAttemptResult& result = *loaded.response.result;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(doneMessage(QStringLiteral("Paper submitted Successfully")));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(new PrimaryButton({.onPressed =
                                              [this, sheet = result.responsePdfLink.value_or(QString())] {
                                                  if (UIHelper::isStringNOE(sheet)) {
                                                      UIHelper::showMessage(this,
                                                                            QStringLiteral("Response not available"));
                                                      return;
                                                  }
                                                  openInViewer(sheet);
                                              },
                                          .title = QStringLiteral("View")}));
    // A status of exactly "1" leaves the Reattempt button out; an absent status counts as empty
    // and keeps it. The button holds its own copy of the response, as `loaded` is just a reference
    // to the current state.
    if (result.resultStatus.value_or(QString()) != u"1") {
        buttons->addWidget(new SecondaryButton(
            {.onPressed = [this, response = loaded.response] { m_properties.attempt->reattempt(response); },
             .title = QStringLiteral("Reattempt")}));
    }
    column->addLayout(buttons);
    return boxedPage(content);
}

// Maps the attempt state to one of the four upload pages. The submitted page needs a loaded state
// with a result and no reattempt flag. Everything else that is neither loading nor an error leads
// to the form, so a reattempt opens it although a result exists.
void SubjectiveTestViewBody::showUploadPage(const SubjectiveTestAttemptState& state)
{
    if (std::holds_alternative<SubjectiveTestAttemptLoading>(state)) {
        m_uploadPages->showPage(loading);
    } else if (std::holds_alternative<SubjectiveTestAttemptError>(state)) {
        m_uploadPages->showPage(failed);
    } else if (const auto* loaded = std::get_if<SubjectiveTestAttemptLoaded>(&state);
               loaded && !loaded->reattempt && loaded->response.result) {
        // takeAt() hands back the layout item without deleting it or its widget, so both are freed
        // here; otherwise each loaded state would add another page below the last one.
        QLayout* slot = m_submittedSlot->layout();
        while (QLayoutItem* item = slot->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        slot->addWidget(buildTestSubmittedPageView(*loaded));
        m_uploadPages->showPage(submitted);
    } else {
        m_uploadPages->showPage(answerForm);
    }
}

// Asks for a refusal at the present time; an empty text means the attempt is allowed, and any
// other is shown to the student. It is called when picking and again when submitting, because the
// time moves on between the two.
bool SubjectiveTestViewBody::canAttempt()
{
    const QString refusal = subjective_test_window::attemptRefusal(m_properties.test, tk::now());
    if (refusal.isEmpty())
        return true;
    UIHelper::showMessage(this, refusal);
    return false;
}

QCoro::Task<> SubjectiveTestViewBody::pickFile()
{
    if (!canAttempt())
        co_return;
    const QPointer<SubjectiveTestViewBody> self(this);
    QWidget* dialogParent = window();
    const std::optional<QString> picked = co_await os::ImagePicker::shared().pickPdf(dialogParent);
    // The screen may have been closed while the picker was open. A cancelled pick returns below
    // before m_pickedFile is touched, so a file chosen earlier stays selected.
    if (!self)
        co_return;
    if (!picked) {
        UIHelper::showMessage(this, QStringLiteral("No file selected"));
        co_return;
    }
    m_pickedFile = *picked;
    // Keeps what follows the last slash: in "/docs/answer.pdf" it is at index 5, so mid(6) gives
    // "answer.pdf". Without a slash lastIndexOf() is -1 and mid(0) keeps the whole text. A path
    // ending in a slash gives an empty name, which hides the label and makes submitAnswer() ask
    // for a file.
    m_fileName = picked->mid(picked->lastIndexOf(u'/') + 1);
    m_fileNameLabel->setText(m_fileName);
    m_fileNameLabel->setVisible(!m_fileName.isEmpty());
}

QCoro::Task<> SubjectiveTestViewBody::submitAnswer()
{
    // The loader covers the form while a submission runs; a second tap
    // before it shows must not send the answer twice.
    if (m_submitting || !canAttempt())
        co_return;
    const QPointer<SubjectiveTestViewBody> self(this);
    const bool pdfAnswer = m_properties.test.responseType != SubjectiveTestResponseType::text;
    const QString solution = m_solution ? m_solution->toPlainText() : QString();
    QString uploadedSheet;
    if (pdfAnswer) {
        if (!m_pickedFile || m_fileName.isEmpty()) {
            UIHelper::showMessage(this, refusalText("Please select a file"));
            co_return;
        }
        // Opened just to learn whether it can be read, so the student hears of it before the
        // loader appears. The file closes again at the end of this `if`, ahead of the upload.
        if (QFile sheet(*m_pickedFile); !sheet.open(QIODevice::ReadOnly)) {
            UIHelper::showMessage(this, refusalText("The selected file cannot be read"));
            co_return;
        }
    } else if (UIHelper::isStringNOE(solution)) {
        UIHelper::showMessage(this, refusalText("Please enter your solution"));
        co_return;
    }
    // Set only after the checks have passed, with no wait since m_submitting was tested, so a
    // second tap cannot slip in between. From here on, each path on which the widget survives must
    // reach the reset at the end, or later submissions would be ignored.
    m_submitting = true;
    UIHelper::showLoaderDialog(this);
    try {
        if (pdfAnswer) {
            // Captures the guarded pointer rather than `this`, since the upload may report after
            // the widget is gone.
            BucketFileUploadHelper::ShowMessage showMessage = [self](const QString& message) {
                if (self)
                    UIHelper::showMessage(self, message);
            };
            // Copied and moved into the upload so that nothing refers to the member while the
            // coroutine waits. The prefix below is the alias plus a slash: "abc" gives "abc/", and
            // no alias gives "/".
            QString sheet = *m_pickedFile;
            QString prefix = FlavorConfig::instance().alias.value_or(QString()) + u'/';
            uploadedSheet = co_await BucketFileUploadHelper::uploadFile(std::move(showMessage), std::move(sheet),
                                                                        Mime::pdf, std::move(prefix));
            if (!self)
                co_return;
        }
        tk::Json body = tk::Json::object();
        body["test_id"] = m_properties.test.id;
        body["userid"] = LocalRepo().getUserId();
        // Both answer keys are sent for either type: a PDF answer leaves response_text empty, a
        // typed one leaves response_pdf_link empty.
        body["response_pdf_link"] = uploadedSheet;
        body["response_text"] = pdfAnswer ? QString() : solution;
        body["remarks"] = m_remarks->toPlainText();
        const NetworkHelper api;
        const PostSubjectiveTestResponse reply = co_await api.postSubjectiveTestAnswer(std::move(body));
        if (!self)
            co_return;
        // The reply's message text itself tells acceptance and is also what the student sees. The
        // attempt is marked locally first, with an empty course id for a test opened without a
        // course, and then loaded again so the tabs show the new submission.
        if (reply.message == PostSubjectiveTestResponse::kAccepted) {
            const QString courseId = m_properties.course ? shown(m_properties.course->id) : QString();
            const QString testId = shown(m_properties.test.id);
            (void)co_await LocalRepo().markSubjectiveTestAttempted(courseId, testId);
            if (!self)
                co_return;
            UIHelper::showMessage(this, reply.message);
            m_properties.attempt->load();
        }
        m_remarks->clear();
    } catch (...) {
        // The task is detached, so no caller could take an exception; a failed upload, post or
        // local write is shown as a message here and goes on to the shared ending below.
        if (self)
            UIHelper::showMessage(this, QString::fromStdString(tk::describeError(std::current_exception())));
    }
    if (!self)
        co_return;
    m_submitting = false;
    // Counterpart of showLoaderDialog() above, reached after success and failure alike, so the
    // form can be used again.
    tk::Navigator::of(this).pop();
}

// Shared by the assignment paper and the submitted sheet: both open under the test's title, id and
// save flag and are filed under m_grouping, unlike the papers opened from the result card.
void SubjectiveTestViewBody::openInViewer(const QString& link)
{
    subjective_test_links::openPdf(this, m_grouping, shown(m_properties.test.title), shown(m_properties.test.id), link,
                                   shown(m_properties.test.saveFlag));
}
