/*
 * Lays out the figures once from the given counts and a copy of the attempt, then adds the buttons
 * the attempt's fields allow. A solution button leads through showSolutionDialog() to
 * openSolution(), which picks between the plain viewer and the exam page. The button handlers read
 * the stored copy, so the addresses stay available after the constructor returns.
 */
#include "app/screens/omr_test/omr_result_overview.h"

#include "app/blocs/omr_test/omr_result/omr_result_bloc.h"
#include "app/blocs/omr_test/omr_result/omr_result_figures.h"
#include "app/config/flavor_config.h"
#include "app/helpers/page_route.h"
#include "app/helpers/plain_link_screens.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/omr_test/omr_detail_row.h"
#include "app/screens/omr_test/omr_pdf_viewer.h"
#include "app/screens/omr_test/omr_question_paper_screen.h"
#include "app/storage/local_repo.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/overlay/dialog_route.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

QLabel* omrOverviewText(const QString& text, double size, int weight = 400, const char* name = nullptr)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    applyTextStyle(label, {.color = tk::Color(0xFF212121), .fontSize = size, .fontWeight = weight});
    return label;
}

// A missing address and an empty one are treated alike, so callers may dereference the optional
// once this returns true.
bool omrShown(const std::optional<QString>& address)
{
    return !address.value_or(QString()).isEmpty();
}

} // namespace

OmrResultOverview::OmrResultOverview(Counts counts, TestOmrModel record, QWidget* parent)
    : QWidget(parent), m_record(std::move(record))
{
    setObjectName(QStringLiteral("OmrResultOverview"));
    // The parameter `record` has been moved from by now, so everything below has to read the
    // member.
    const TestOmrModel& r = m_record;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(8);
    column->addWidget(omrOverviewText(QStringLiteral("Your Score"), 16, 600));
    // The score is worked out from the record and the counts of correct and incorrect answers;
    // unattempted questions aren't passed in.
    column->addWidget(
        omrOverviewText(omr_result::scoreText(r, counts.correct, counts.incorrect), 34, 800, "omrResultScore"));
    column->addWidget(omrOverviewText(QStringLiteral("Out of ") + r.marks, 15, 400, "omrResultOutOf"));
    column->addWidget(
        omrOverviewText(QStringLiteral("Time Taken ") + omr_result::timeTakenText(r), 15, 400, "omrResultTime"));
    auto* bar = new QProgressBar;
    bar->setRange(0, 10);
    bar->setValue(1);
    bar->setTextVisible(false);
    bar->setFixedHeight(6);
    column->addWidget(bar);
    column->addWidget(
        omrOverviewText(omr_result::accuracyText(counts.correct, counts.incorrect) + QStringLiteral("% Accuracy"), 16,
                        600, "omrResultAccuracy"));
    column->addSpacing(8);
    column->addWidget(omrDetailRow(QStringLiteral("questions.png"), QStringLiteral("Total Questions"), r.questions));
    column->addWidget(omrDetailRow(QStringLiteral("correct_questions.png"), QStringLiteral("Correct Answers"),
                                   QString::number(counts.correct)));
    column->addWidget(omrDetailRow(QStringLiteral("time_remaining.png"), QStringLiteral("Incorrect Answers"),
                                   QString::number(counts.incorrect)));
    column->addWidget(omrDetailRow(QStringLiteral("info.png"), QStringLiteral("Unattempted Answers"),
                                   QString::number(counts.unattempted)));

    // Only the exact text "1" shows the buttons. A missing value, an empty one or "true" leaves
    // them all out, whatever addresses the record holds.
    if (r.showSolutions.value_or(QString()) == u"1") {
        auto* pdfs = new QHBoxLayout;
        pdfs->setSpacing(12);
        if (!r.pdfUrl.isEmpty())
            pdfs->addWidget(
                new PrimaryButton({.onPressed = [this] { omr_pdf_viewer::open(this, m_record, m_record.pdfUrl); },
                                   .title = QStringLiteral("Question PDF")}));
        // One button serves both solution PDFs and appears when at least one exists; the dialog
        // then lists those present.
        if (omrShown(r.solutionPdf) || omrShown(r.solutionPdf2))
            pdfs->addWidget(new PrimaryButton(
                {.onPressed = [this] { showSolutionDialog(); }, .title = QStringLiteral("Solution PDF")}));
        column->addLayout(pdfs);
        // The handler dereferences the optional address without a check, relying on this condition
        // and on m_record staying unchanged afterwards.
        if (omrShown(r.solutionsVideo))
            column->addWidget(
                new PrimaryButton({.onPressed = [this] { PlainLinkScreens::openVideo(this, *m_record.solutionsVideo); },
                                   .title = QStringLiteral("Solution Video")}));
    }
    column->addStretch(1);
}

void OmrResultOverview::showSolutionDialog()
{
    auto* dialog = new QWidget;
    dialog->setObjectName(QStringLiteral("omrSolutionDialog"));
    auto* column = new QVBoxLayout(dialog);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);
    column->addWidget(omrOverviewText(QStringLiteral("Open PDF"), 18, 700));
    // The dialog is not a child of this widget and may still be open when the overview has been
    // destroyed. A press then does nothing.
    const QPointer<OmrResultOverview> self(this);
    // Skips an absent address, so with only the second PDF present the dialog holds the single
    // button "View Solution 2". The lambda captures by reference and is used only within this
    // function.
    const auto add = [&](const std::optional<QString>& address, const QString& title) {
        if (!omrShown(address))
            return;
        // The link is copied into the handler, because `address` refers to a field of an overview
        // that may be gone when the button is pressed.
        column->addWidget(new PrimaryButton({.onPressed =
                                                 [self, dialog, link = *address] {
                                                     if (!self)
                                                         return;
                                                     // The dialog closes before the solution opens, so
                                                     // the new page isn't placed above it.
                                                     tk::Navigator::of(dialog).pop();
                                                     self->openSolution(link);
                                                 },
                                             .title = title}));
    };
    add(m_record.solutionPdf, QStringLiteral("View Solution"));
    add(m_record.solutionPdf2, QStringLiteral("View Solution 2"));
    (void)tk::showDialog(this, dialog, {.barrierDismissible = true, .cornerRadius = 12});
}

void OmrResultOverview::openSolution(const QString& link)
{
    const std::optional<ConfigurationModel>& remote = FlavorConfig::instance().remoteAppConfig;
    // Both the remote configuration and its value must be there. Without either, the test is false
    // and the plain viewer is used.
    const bool onExamPage = remote && remote->basicRemoteConfig.OMR_SOLUTION_WITH_PDF.value_or(QString()) == u"1";
    if (!onExamPage) {
        omr_pdf_viewer::open(this, m_record, link);
        return;
    }
    // The exam page works with the attempt as saved under this id, not with the copy held here.
    std::optional<TestOmrModel> stored = LocalRepo().getTestOmrModelById(m_record.id);
    if (!stored)
        return;
    // The non-empty `resultPaperUrl` is what puts the exam page in view mode. An empty link would
    // start a new attempt instead, so the link has to be checked before this call, as the dialog
    // does.
    moveTo(this, new OmrQuestionPaperScreen({.record = std::make_shared<TestOmrModel>(std::move(*stored)),
                                             .resultPaperUrl = link,
                                             .answerKey = OmrResultBloc::storedAnswerKey(m_record.id)}));
}
