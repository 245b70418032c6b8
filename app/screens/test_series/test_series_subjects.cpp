/*
 * Shows the subjects of one series, handed over at construction, and opens the tests of the one
 * tapped. build() reads the stored configuration, filters the subjects by it and picks the look: a
 * plain grid, or for a test pass a scrolling page with a header above a column of cards. The cards
 * of both looks end in openSubject(), which passes the series and the test-pass flag on.
 */
#include "app/screens/test_series/test_series_subjects.h"

#include "app/helpers/ui_helper_noe.h"
#include "app/models/configuration/configuration_model.h"
#include "app/models/tests/test_series_data.h"
#include "app/models/tests/test_series_subject_data_model.h"
#include "app/screens/courses/course_widgets.h"
#include "app/screens/courses/subject_card.h"
#include "app/screens/courses/subject_grid.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/series_opening.h"
#include "app/screens/test_series/testpass_subject_card.h"
#include "app/storage/local_repo.h"
#include "app/ui/image_builder.h"
#include "app/ui/loading.h"
#include "app/ui/text_style_apply.h"
#include "toolkit/json/json_kind.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr double kHeaderLogoSide = 56;
constexpr double kHeaderTitleSize = 17;
constexpr double kFeatureSize = 13;
constexpr double kMockTestsSize = 16;
constexpr int kFeatureBulletSide = 6;

// A feature line of the header: a small black square and the text.
QWidget* featureLine(const QString& text)
{
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* bullet = new QWidget;
    bullet->setFixedSize(kFeatureBulletSide, kFeatureBulletSide);
    bullet->setAttribute(Qt::WA_StyledBackground);
    bullet->setStyleSheet(QStringLiteral("background: black;"));
    row->addWidget(bullet, 0, Qt::AlignVCenter);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, {.fontSize = kFeatureSize});
    row->addWidget(label, 1);
    return line;
}

// Wraps long text and takes it literally, so markup characters in a series title appear as typed.
QLabel* boldLabel(const QString& text, double size)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, {.fontSize = size, .fontWeight = 700});
    return label;
}

} // namespace

TestSeriesSubjects::TestSeriesSubjects(QString logo, QString title, const TestSeriesData& series,
                                       QList<TestSeriesSubjectDataModel> subjects, bool isTestPass, QWidget* parent)
    : tk::Screen(parent),
      m_logo(std::move(logo)),
      m_title(std::move(title)),
      m_series(std::make_unique<TestSeriesData>(series)),
      m_subjects(std::move(subjects)),
      m_isTestPass(isTestPass)
{
    setObjectName(QStringLiteral("TestSeriesSubjects"));
}

TestSeriesSubjects::~TestSeriesSubjects() = default;

// Works on its own copy and drops the kAllSubjects entry only when the setting is exactly "0". An
// absent setting compares unequal, so it keeps the entry, as "1" does. With "0", the ids A,
// kAllSubjects, B come out as A, B, in the same order.
QList<TestSeriesSubjectDataModel> TestSeriesSubjects::shownSubjects(QList<TestSeriesSubjectDataModel> subjects,
                                                                    const std::optional<QString>& showUncategorized)
{
    if (showUncategorized == u"0") {
        subjects.removeIf([](const TestSeriesSubjectDataModel& subject) {
            return subject.subjectid == series_opening::kAllSubjects;
        });
    }
    return subjects;
}

QWidget* TestSeriesSubjects::build()
{
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    QWidget* subjects = nullptr;
    // Without a configuration it is not known which subjects may be shown, so a spinner takes the
    // list's place. On a test pass the header is still drawn around it.
    if (!configuration) {
        subjects = new Loading;
    } else {
        // The member is moved out and at once assigned the filtered list. Filtering that again
        // removes nothing more, so a repeated build under the same setting gives the same
        // subjects.
        m_subjects = shownSubjects(std::move(m_subjects), configuration->testRemoteConfig.SHOW_UNCATEGORIZED_SUBJECT);
        subjects = m_isTestPass ? testPassSubjects(m_subjects) : subjectGrid(m_subjects);
    }
    return new CustomScaffold({.body = m_isTestPass ? testPassBody(subjects) : subjects, .title = m_title});
}

QWidget* TestSeriesSubjects::subjectGrid(const QList<TestSeriesSubjectDataModel>& subjects)
{
    QList<QWidget*> cards;
    // Each card's callback captures its subject by value, since the loop's reference is gone long
    // before a tap comes.
    for (const TestSeriesSubjectDataModel& subject : subjects)
        cards.append(
            new SubjectCard(subject.subjectLogo, subject.subjectName, [this, subject] { openSubject(subject); }));
    return new SubjectGrid(std::move(cards));
}

QWidget* TestSeriesSubjects::testPassSubjects(const QList<TestSeriesSubjectDataModel>& subjects)
{
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    // No margins of its own: testPassBody() already puts 12 around everything.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    for (const TestSeriesSubjectDataModel& subject : subjects) {
        column->addWidget(new TestpassSubjectCard(subject.subjectLogo, subject.subjectName,
                                                  [this, subject] { openSubject(subject); }));
    }
    return list;
}

// Takes whatever build() chose, the column of cards or the spinner, and places it below the header
// in one scroll area, so the header scrolls away with the list.
QWidget* TestSeriesSubjects::testPassBody(QWidget* subjectList) const
{
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("testPassSeriesHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    // The object name in the selector confines the rule to the header. Without it the border and
    // background would also reach the labels and other widgets inside.
    header->setStyleSheet(
        QStringLiteral("#testPassSeriesHeader { background: white; border: 1px solid #E0E0E0; border-radius: 12px; }"));
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(14, 12, 14, 12);
    headerColumn->setSpacing(8);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(12);
    // A radius of half the side, 28 of 56, makes the logo round.
    titleRow->addWidget(
        new ImageBuilder(
            {.imageUrl = m_logo, .height = kHeaderLogoSide, .width = kHeaderLogoSide, .radius = kHeaderLogoSide / 2}),
        0, Qt::AlignVCenter);
    titleRow->addWidget(boldLabel(m_title, kHeaderTitleSize), 1, Qt::AlignVCenter);
    headerColumn->addLayout(titleRow);
    // A feature that is no text, or blank, takes no line.
    for (const tk::Json* feature : {&m_series->feature1, &m_series->feature2, &m_series->feature3}) {
        if (tk::isKind(*feature, tk::JsonKind::Text) && !UIHelper::isStringNOE(feature->get<QString>()))
            headerColumn->addWidget(featureLine(feature->get<QString>()));
    }

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    column->addWidget(header);
    column->addWidget(boldLabel(QStringLiteral("Mock Tests"), kMockTestsSize));
    column->addWidget(subjectList);
    // Takes up spare height below a short list, which keeps the header and cards together at the
    // top.
    column->addStretch();
    return course_widgets::verticalScroll(content);
}

void TestSeriesSubjects::openSubject(const TestSeriesSubjectDataModel& subject)
{
    // m_series is filled by the constructor, so it can be dereferenced here without a check.
    series_opening::openTests(this, *m_series, subject.subjectid, m_isTestPass);
}
