/*
 * Builds the page of one subjective test and owns the two things its parts share: the attempt and
 * the tab selection. build() makes the attempt first, then a card with the header figures and,
 * depending on the response type, either the question-and-answer form or a tab bar with the tab
 * pages. The tab bar and the pages are given the same m_tabSelection, which is how a change of tab
 * reaches the pages. The card sits in a scroll area inside the scaffold.
 */
#include "app/screens/subjective_test/subjective_test_view.h"

#include "app/helpers/ui_helper_input.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/subjective_test/qna_subjective_test.h"
#include "app/screens/subjective_test/subjective_attempt_of_test.h"
#include "app/screens/subjective_test/subjective_test_parts.h"
#include "app/screens/subjective_test/subjective_test_view_body.h"
#include "app/screens/subjective_test/vertical_tab_bar.h"
#include "toolkit/provider/provider_scope.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using namespace subjective_test_parts;

constexpr int kCardPadding = 16;
constexpr int kPageMargin = 12;
constexpr tk::Color kFigureValueColor{0xFF212121};
constexpr tk::Color kFigureCaptionColor{0xFF757575};

// The test's white card; a press on it outside a field takes the focus
// from the field being typed in, as a tap closes a phone's keyboard.
class SubjectiveTestCard final : public QFrame {
public:
    SubjectiveTestCard()
    {
        setObjectName(QStringLiteral("subjectiveTestCard"));
        setStyleSheet(QStringLiteral(
            "#subjectiveTestCard { background: #FFFFFF; border: 1px solid #E0E0E0; border-radius: 12px; }"));
    }

protected:
    // Presses on labels and empty space arrive here because those widgets leave them unhandled and
    // Qt passes them up to the parent; a text field handles its own press and so keeps the focus.
    void mousePressEvent(QMouseEvent* event) override
    {
        UIHelper::hideKeyboard();
        QFrame::mousePressEvent(event);
    }
};

} // namespace

SubjectiveTestView::SubjectiveTestView(Properties properties, QWidget* parent)
    : tk::Screen(parent), m_properties(std::move(properties))
{
    setObjectName(QStringLiteral("SubjectiveTestView"));
}

// The parts made in build() follow m_attempt; they go first.
SubjectiveTestView::~SubjectiveTestView()
{
    // Without this the child would be deleted by the QWidget base, which runs after the members
    // are gone, and the parts would still be tied to a destroyed m_attempt and m_tabSelection.
    delete child();
}

QWidget* SubjectiveTestView::build()
{
    // Has to come before the parts below, which take a reference or a pointer to the attempt. The
    // id is passed in its text form, "" when the test has none.
    m_attempt = std::make_unique<SubjectiveAttemptOfTest>(tk::read<SubjectiveTestAttemptBloc>(this),
                                                          shown(m_properties.test.id));
    auto* card = new SubjectiveTestCard;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    column->setSpacing(14);
    column->addWidget(buildHeader());
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setStyleSheet(QStringLiteral("color: #E0E0E0;"));
    column->addWidget(divider);
    // A question-and-answer test has no tabs, so m_tabSelection goes unused for it; the other
    // response types share the tabbed body, which tells typed and PDF answers apart itself.
    if (m_properties.test.responseType == SubjectiveTestResponseType::qna) {
        column->addWidget(new QnaSubjectiveTest(*m_attempt, m_properties.test));
    } else {
        column->addWidget(new VerticalTabBar(m_tabSelection));
        column->addWidget(new SubjectiveTestViewBody({.tabSelection = &m_tabSelection,
                                                      .attempt = m_attempt.get(),
                                                      .course = m_properties.course,
                                                      .test = m_properties.test,
                                                      .series = m_properties.series}));
    }

    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    outer->addWidget(card);
    // Takes up the spare height, so a short card stays at the top instead of being stretched to
    // the viewport.
    outer->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("subjectiveTestScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    // Scrolling the page takes the focus from the field, as a drag does.
    connect(scroll->verticalScrollBar(), &QScrollBar::sliderPressed, scroll, [] { UIHelper::hideKeyboard(); });
    return new CustomScaffold(
        {.body = scroll, .backgroundColor = tk::Color(0xFFF5F5F5), .title = shown(m_properties.test.title)});
}

QWidget* SubjectiveTestView::buildHeader() const
{
    const TextStyle valueStyle{.color = kFigureValueColor, .fontSize = 17, .fontWeight = 700};
    const TextStyle captionStyle{.color = kFigureCaptionColor, .fontSize = 13};
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    // Here the value stands above its caption, the reverse of the result card. Equal stretch keeps
    // the three columns the same width, and a missing value leaves its column in place with an
    // empty figure.
    row->addWidget(figure(shown(m_properties.test.questions), valueStyle, QStringLiteral("Questions"), captionStyle),
                   1);
    row->addWidget(figure(shown(m_properties.test.marks), valueStyle, QStringLiteral("Marks"), captionStyle), 1);
    row->addWidget(figure(shown(m_properties.test.time), valueStyle, QStringLiteral("Minutes"), captionStyle), 1);
    return header;
}
