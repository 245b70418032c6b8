/*
 * Shows a test's instructions and opens the exam page once the user has agreed, or opens it
 * straight away when there is no instructions address. build() chooses between the two. On the
 * instructions page, the check box and outside callers both go through setTicked(), which keeps
 * the flag, the box and the visible button in step. Both buttons call attemptTest(), and the flag,
 * not the button's colour, decides whether startExam() runs.
 */
#include "app/screens/omr_test/omr_test_terms.h"

#include "app/helpers/page_route.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/my_web_view/my_web_view.h"
#include "app/screens/omr_test/omr_question_paper_screen.h"
#include "app/ui/material_icon_view.h"
#include "app/ui/primary_button.h"
#include "app/ui/text_style_apply.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr tk::Color kOmrTermsAmber(0xFFFFC107);
constexpr tk::Color kOmrTermsGrey(0xFF9E9E9E);

QLabel* omrTermsText(const QString& text, double size, int weight = 400)
{
    auto* label = new QLabel(text);
    // QLabel otherwise guesses whether its text is markup; a test title is to appear exactly as it
    // is written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, {.color = tk::Color(0xFF212121), .fontSize = size, .fontWeight = weight});
    return label;
}

QWidget* omrTermsFigure(char32_t icon, const QString& text)
{
    auto* figure = new QWidget;
    auto* column = new QVBoxLayout(figure);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new MaterialIconView({icon}, 26, QColor(0x42, 0x42, 0x42)), 0, Qt::AlignHCenter);
    QLabel* label = omrTermsText(text, 14);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    return figure;
}

} // namespace

OMRTestTerms::OMRTestTerms(Inputs inputs, QWidget* parent) : tk::Screen(parent), m_inputs(std::move(inputs))
{
    setObjectName(QStringLiteral("OMRTestTerms"));
}

// An absent address and an empty one count alike. build() reads the optional directly only after
// this has returned true.
bool OMRTestTerms::hasInstructions() const
{
    return !m_inputs.termsUrl.value_or(QString()).isEmpty();
}

QWidget* OMRTestTerms::build()
{
    if (!hasInstructions()) {
        // Replaced once its route is in place, as a page is not replaced
        // while it is being pushed.
        QTimer::singleShot(0, this, [self = QPointer(this)] {
            if (self)
                self->startExam();
        });
        // An empty page stands in until the timer fires and the exam page takes this screen's
        // place.
        return new QWidget;
    }
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(10);
    auto* head = new QVBoxLayout;
    head->setContentsMargins(16, 0, 16, 0);
    head->setSpacing(10);
    QLabel* title = omrTermsText(m_inputs.record.title, 18, 700);
    title->setObjectName(QStringLiteral("omrTermsTitle"));
    head->addWidget(title);
    head->addWidget(omrTermsText(QStringLiteral("Instruction"), 16, 600));
    auto* figures = new QHBoxLayout;
    figures->addWidget(omrTermsFigure(0xE887, m_inputs.record.questions + QStringLiteral(" Questions(s)")), 1); // help
    figures->addWidget(omrTermsFigure(0xE8B5, m_inputs.record.time + QStringLiteral(" Minutes(s)")), 1); // schedule
    figures->addWidget(omrTermsFigure(0xE838, m_inputs.record.marks + QStringLiteral(" Marks")), 1);     // star
    head->addLayout(figures);
    column->addLayout(head);

    auto* instructions = new MyWebView({.url = *m_inputs.termsUrl, .showAppBar = false, .sideInset = 0});
    instructions->setObjectName(QStringLiteral("omrTermsPage"));
    // The instructions take all the height left between the head and the foot.
    column->addWidget(instructions, 1);

    auto* foot = new QVBoxLayout;
    foot->setContentsMargins(16, 0, 16, 0);
    foot->setSpacing(10);
    auto* agreement = new QHBoxLayout;
    m_box = new QCheckBox;
    m_box->setObjectName(QStringLiteral("omrTermsAgree"));
    // Qt emits toggled for a user's click and for setChecked() in code alike, so both end in
    // setTicked().
    connect(m_box, &QCheckBox::toggled, this, [this](bool on) { setTicked(on); });
    agreement->addWidget(m_box, 0, Qt::AlignTop);
    agreement->addWidget(omrTermsText(kAgreement, 13), 1);
    foot->addLayout(agreement);
    m_buttons = new QStackedWidget;
    // The order matters: setTicked() picks index 0 for grey and 1 for amber. Grey is on top at
    // first, matching the unticked flag.
    m_buttons->addWidget(attemptButtonIn(kOmrTermsGrey));
    m_buttons->addWidget(attemptButtonIn(kOmrTermsAmber));
    // Holds the stack at the height of one button, so it takes no spare height and the swap of
    // colours moves nothing.
    m_buttons->setFixedHeight(m_buttons->widget(0)->sizeHint().height());
    foot->addWidget(m_buttons);
    column->addLayout(foot);
    return new CustomScaffold({.body = page, .showAppBar = true, .showDrawer = false});
}

PrimaryButton* OMRTestTerms::attemptButtonIn(const tk::Color& colour)
{
    auto* button = new PrimaryButton(
        {.onPressed = [this] { attemptTest(); }, .title = QStringLiteral("Attempt Test"), .backgroundColor = colour});
    // Both buttons carry this name, so a search by name can find the hidden one; attemptButton()
    // gives the one on show.
    button->setObjectName(QStringLiteral("omrAttemptTest"));
    return button;
}

PrimaryButton* OMRTestTerms::attemptButton() const
{
    // The cast holds because only attemptButtonIn() fills the stack. Before build(), and when
    // there are no instructions, there is no stack and the result is null.
    return m_buttons ? static_cast<PrimaryButton*>(m_buttons->currentWidget()) : nullptr;
}

void OMRTestTerms::setTicked(bool ticked)
{
    m_ticked = ticked;
    // setChecked() emits toggled and so calls this method again. The inner call finds the box
    // already equal and goes no further, which ends the loop. Called before build(), only the flag
    // is set, as there is no box or stack yet.
    if (m_box && m_box->isChecked() != ticked)
        m_box->setChecked(ticked);
    if (m_buttons)
        m_buttons->setCurrentIndex(ticked ? 1 : 0);
}

void OMRTestTerms::attemptTest()
{
    if (m_ticked)
        startExam();
}

void OMRTestTerms::startExam()
{
    // The exam page gets its own copy of the record. Because it replaces this screen, going back
    // from the exam does not return to the instructions.
    moveTo(this,
           new OmrQuestionPaperScreen({.resume = m_inputs.resume,
                                       .reattempt = m_inputs.reattempt,
                                       .record = std::make_shared<TestOmrModel>(m_inputs.record),
                                       .solutionUrl = m_inputs.solutionUrl}),
           {.pushReplacement = true});
}
