#include "app/screens/test_terms/test_terms.h"

#include "app/blocs/test_series/question_number/question_number_bloc.h"
#include "app/blocs/test_terms/test_terms_bloc.h"
#include "app/config/default_config.h"
#include "app/helpers/page_route.h"
#include "app/helpers/test_helper.h"
#include "app/helpers/ui_helper_messages.h"
#include "app/models/configuration/configuration_model.h"
#include "app/screens/custom_scaffold.h"
#include "app/screens/test_series/test_screen.h"
#include "app/storage/local_repo.h"
#include "app/ui/loading.h"
#include "app/ui/offline_text.h"
#include "app/ui/primary_button.h"
#include "app/ui/test_card_parts.h"
#include "app/ui/text_style_apply.h"
#include "app/web/web_library.h"
#include "platform/os/url_opener.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/json/format_error.h"
#include "toolkit/net/url_policy.h"
#include "toolkit/provider/provider_scope.h"
#include "toolkit/text/dart_text.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QLabel>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QLabel* termsLabel(const QString& text, double size, int weight = 400)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    applyTextStyle(label, {.color = tk::Color(0xFF212121), .fontSize = size, .fontWeight = weight});
    return label;
}

// The total minutes of the test, or its time text as it stands when that
// does not read as minutes.
QString durationText(const QString& time)
{
    try {
        return QString::number(TestHelper::getTotalTestTime(time));
    } catch (const tk::FormatError&) {
        return time;
    }
}

} // namespace

TestTerms::TestTerms(TestTitleData test, QString subjectId, QWidget* parent)
    : tk::Screen(parent), m_test(std::move(test)), m_subjectId(std::move(subjectId))
{
    setObjectName(QStringLiteral("TestTerms"));
}

TestTerms::~TestTerms() = default;

QWidget* TestTerms::build()
{
    TestTermsBloc& bloc = tk::read<TestTermsBloc>(this);
    m_listener =
        std::make_unique<tk::Subscription>(bloc.subscribe([self = QPointer(this)](const TestTermsState& state) {
            if (self && std::holds_alternative<TestTermsNoData>(state))
                self->startTest();
        }));
    bloc.add(LoadTestTerms{.testTitleId = test_card::shownValue(m_test.id)});
    auto* content = new tk::BlocBuilder<TestTermsState>(
        bloc, [this](const TestTermsState& state, QWidget*) { return body(state); });
    return new CustomScaffold({.body = content, .showAppBar = true, .showDrawer = false});
}

QWidget* TestTerms::body(const TestTermsState& state)
{
    if (const auto* loaded = std::get_if<TestTermsLoaded>(&state))
        return instructions(loaded->data);
    if (const auto* error = std::get_if<TestTermsError>(&state)) {
        QLabel* message = termsLabel(error->message, 15);
        message->setObjectName(QStringLiteral("testTermsError"));
        message->setAlignment(Qt::AlignCenter);
        return message;
    }
    if (std::holds_alternative<TestTermsLoading>(state) || std::holds_alternative<TestTermsInitial>(state))
        return new Loading;
    return new Offline;
}

QWidget* TestTerms::instructions(const TestTermData& data)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("testTermsLoaded"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(8);
    QLabel* title = termsLabel(test_card::shownValue(m_test.title), 17, 700);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    QLabel* duration = termsLabel(QStringLiteral("Duration: ") + durationText(test_card::shownValue(m_test.time)), 15);
    duration->setObjectName(QStringLiteral("testDuration"));
    column->addWidget(duration);
    QLabel* marks = termsLabel(QStringLiteral("Maximum Marks: ") + test_card::shownValue(m_test.marks), 15);
    marks->setObjectName(QStringLiteral("testMarks"));
    column->addWidget(marks);

    const QUrl address(data.termsUrl.trimmed());
    if (tk::isAllowedUrl(address)) {
        QWidget* view = webLibrary().makePageView({
            .address = address,
            .headers = DefaultConfig::getRefererHeader(),
            .openOutside = [](const QUrl& url) { return os::openUrl(url); },
            .loadingChanged = [](bool) {},
        });
        view->setObjectName(QStringLiteral("testTermsPage"));
        column->addWidget(view, 1);
    } else {
        QLabel* refused = termsLabel(QStringLiteral("The instructions page is not on a secure address, so it is not "
                                                    "shown."),
                                     14);
        refused->setObjectName(QStringLiteral("testTermsInsecure"));
        refused->setAlignment(Qt::AlignCenter);
        column->addWidget(refused, 1);
    }
    auto* agree =
        new PrimaryButton({.onPressed = [this] { startTest(); }, .title = QStringLiteral("Agree and Continue")});
    agree->setObjectName(QStringLiteral("agreeAndContinue"));
    column->addWidget(agree);
    return page;
}

void TestTerms::startTest()
{
    tk::read<QuestionNumberBloc>(this).add(UpdateCurrentQuestionNumberEvent{.currQuestionNumber = 1});
    const std::optional<ConfigurationModel> configuration = LocalRepo().getConfiguration();
    if (!configuration) {
        UIHelper::showMessage(this, kNoConfigurationMessage);
        return;
    }
    moveTo(this, new TestScreen(m_test, m_subjectId, *configuration), {.pushReplacement = true});
}
