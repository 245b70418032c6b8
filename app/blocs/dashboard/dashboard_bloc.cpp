#include "app/blocs/dashboard/dashboard_bloc.h"

#include "app/api/general_exception.h"
#include "app/config/default_config.h"
#include "app/config/flavor_config.h"
#include "app/helpers/notification_helper.h"
#include "app/helpers/test_helper.h"
#include "app/models/accounts/sign_in_data.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/home/app_category_data.h"
#include "app/models/tests/test_question_paper_response.h"
#include "app/storage/local_repo.h"
#include "app/storage/local_repo_keys.h"
#include "app/storage/session_generation.h"
#include "platform/firebase/messaging/firebase_messaging.h"
#include "toolkit/async/detach.h"
#include "toolkit/async/uncaught_error.h"
#include "toolkit/text/dart_text.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSet>

#include <exception>
#include <utility>

namespace {

QString dashboardFailureText(const std::exception_ptr& error)
{
    return QString::fromStdString(tk::describeError(error));
}

// A dashboard request whose failure is only logged: the section keeps what
// it showed.
void logDashboardFailure(const char* what, const std::exception_ptr& error)
{
    qWarning().noquote() << QString::fromLatin1(what) + QStringLiteral(" failed: ") + dashboardFailureText(error);
}

// Emits what `outcome` makes of the result of `call` (nothing when it gives
// none); a failure is logged and emits nothing. `call` holds the API client,
// so the request outlives a controller closed meanwhile; nothing is emitted
// then.
template<typename Call, typename Outcome>
QCoro::Task<> silentDashboardRequest(const char* what, tk::Emitter<DashboardState> emit, Call call, Outcome outcome)
{
    std::optional<DashboardState> next;
    try {
        next = outcome(co_await call());
    } catch (...) {
        logDashboardFailure(what, std::current_exception());
        co_return;
    }
    if (next)
        emit(std::move(*next));
}

bool dashboardFlagOn(const RemoteText& flag)
{
    return flag.value_or(QString()) == u"1";
}

QCoro::Task<> subscribeDashboardCourseTopic(QString topic)
{
    try {
        co_await NotificationHelper::messaging().subscribeToTopic(topic);
    } catch (...) {
        logDashboardFailure("Subscribing to a course topic", std::current_exception());
    }
}

// The saved questions, numbered from 1, for the test screens, and the raw
// list in the store; nothing for an empty list or once the session that
// asked has ended. A failed fetch is logged and changes nothing.
QCoro::Task<> fetchDashboardSavedQuestions(NetworkHelper api)
{
    const SessionFence session;
    QList<TestQuestionPaperResponse> questions;
    try {
        questions = co_await api.getSavedQuestion();
    } catch (...) {
        logDashboardFailure("Saved questions", std::current_exception());
        co_return;
    }
    if (questions.isEmpty() || !session.holds())
        co_return;
    FlavorConfig::instance().savedQuestionsList = TestHelper::getQuestionDetailsList(questions, 1);
    (void)LocalRepo().setSavedQuestions(questions);
}

} // namespace

template<typename E>
void DashboardBloc::handle(QCoro::Task<> (DashboardBloc::*handler)(E, Emit))
{
    on<E>([this, handler](E event, Emit emit) { return (this->*handler)(std::move(event), std::move(emit)); });
}

DashboardBloc::DashboardBloc(NetworkHelper networkHelper, TileHandOff tileHandOff)
    : tk::Bloc<DashboardEvent, DashboardState>(DashboardIdle{}),
      m_networkHelper(std::move(networkHelper)),
      m_tileHandOff(std::move(tileHandOff))
{
    handle(&DashboardBloc::loadSliderData);
    handle(&DashboardBloc::loadCourseCategories);
    handle(&DashboardBloc::loadFolderCourseCategories);
    handle(&DashboardBloc::loadQuizUniqueExamNames);
    handle(&DashboardBloc::loadConfiguration);
    handle(&DashboardBloc::loadRecentCourses);
    handle(&DashboardBloc::loadTestimonials);
    handle(&DashboardBloc::loadShareTestimonialsWidget);
    handle(&DashboardBloc::loadSocialMediaData);
    handle(&DashboardBloc::loadSocialMediaOnDashboard);
    handle(&DashboardBloc::subscribeMyCoursesNotifications);
    handle(&DashboardBloc::checkAppCategory);
    handle(&DashboardBloc::loadMainTiles);
}

QCoro::Task<> DashboardBloc::loadSliderData(LoadSliderData event, Emit emit)
{
    std::optional<DashboardState> next;
    try {
        tk::Json queries = {{"start", event.start.toStdString()}, {"userid", LocalRepo().getUserId().toStdString()}};
        QList<SliderData> sliders = co_await m_networkHelper.getSlider(std::move(queries));
        if (sliders.isEmpty())
            next = SliderNoData{};
        else
            next = SliderLoaded{.sliders = std::move(sliders)};
    } catch (...) {
        next = SliderError{.message = dashboardFailureText(std::current_exception())};
    }
    emit(std::move(*next));
}

QCoro::Task<> DashboardBloc::loadCourseCategories(LoadCourseCategories, Emit emit)
{
    return silentDashboardRequest(
        "Course categories", std::move(emit), [api = m_networkHelper] { return api.getCourseCategories(); },
        [](QList<CourseCategoryData> categories) -> std::optional<DashboardState> {
            return CourseCategoriesLoaded{.categories = std::move(categories)};
        });
}

QCoro::Task<> DashboardBloc::loadFolderCourseCategories(LoadFolderCourseCategories, Emit emit)
{
    // Only a student who has seen folder-course categories before gets them
    // refreshed.
    try {
        if (LocalRepo().getFolderCourseCategories().isEmpty())
            co_return;
    } catch (...) {
        logDashboardFailure("Reading the folder-course categories", std::current_exception());
        co_return;
    }
    co_await silentDashboardRequest(
        "Folder-course categories", std::move(emit),
        [api = m_networkHelper] {
            return api.getCourseCategories({{"folder_course", "1"}});
        },
        [](QList<CourseCategoryData> categories) -> std::optional<DashboardState> {
            return FolderCourseCategoriesLoaded{.categories = std::move(categories)};
        });
}

QCoro::Task<> DashboardBloc::loadQuizUniqueExamNames(LoadQuizUniqueExamNames, Emit emit)
{
    return silentDashboardRequest(
        "Quiz exam names", std::move(emit), [api = m_networkHelper] { return api.getQuizTitlesDetails(); },
        [](QList<DailyQuizData> exams) -> std::optional<DashboardState> {
            return QuizUnqiueNamesLoaded{.exams = std::move(exams)};
        });
}

QCoro::Task<> DashboardBloc::loadConfiguration(LoadConfiguration event, Emit emit)
{
    std::optional<ConfigurationModel> configuration;
    try {
        configuration = LocalRepo().getConfiguration();
    } catch (...) {
        logDashboardFailure("Reading the cached configuration", std::current_exception());
    }
    // The tiles load either way: without a configuration the tile list would
    // otherwise wait for ever.
    if (m_tileHandOff)
        m_tileHandOff(event.context.data(), configuration);
    if (!configuration) {
        qWarning("Configuration error");
        co_return;
    }
    const bool review = DefaultConfig::inReviewMode();
    const BasicRemoteConfig& basic = configuration->basicRemoteConfig;
    if (dashboardFlagOn(basic.FEATURED_FOLDER_COURSES_IN_HOME))
        add(LoadRecentCourses{});
    add(LoadSocialMediaData{.showOnDashboard = dashboardFlagOn(basic.SHOW_SOCIALS_IN_HOME)});
    if (dashboardFlagOn(basic.SHOW_TESTIMONIALS) && !review)
        add(LoadTestimonials{});
    if (dashboardFlagOn(basic.TESTIMONIAL_DISPLAY) && !review)
        add(LoadShareTestimonialsWidget{});
    if (!review)
        add(LoadMainTiles{.configuration = *configuration});
    if (dashboardFlagOn(configuration->testRemoteConfig.ENABLE_TEST_BOOKMARK))
        tk::detach(fetchDashboardSavedQuestions(m_networkHelper));
    emit(UserConfiguration{.configuration = std::move(*configuration)});
}

QCoro::Task<> DashboardBloc::loadRecentCourses(LoadRecentCourses, Emit emit)
{
    return silentDashboardRequest(
        "Popular courses", std::move(emit), [api = m_networkHelper] { return api.getRecentCourses(); },
        [](QList<AllCourseData> courses) -> std::optional<DashboardState> {
            if (courses.isEmpty())
                return std::nullopt;
            return RecentCoursesLoaded{.courses = std::move(courses)};
        });
}

QCoro::Task<> DashboardBloc::loadTestimonials(LoadTestimonials, Emit emit)
{
    return silentDashboardRequest(
        "Testimonials", std::move(emit), [api = m_networkHelper] { return api.getTestimonials(); },
        [](QList<TestimonialData> testimonials) -> std::optional<DashboardState> {
            if (testimonials.isEmpty())
                return std::nullopt;
            return TestimonialsLoaded{.testimonials = std::move(testimonials)};
        });
}

QCoro::Task<> DashboardBloc::loadShareTestimonialsWidget(LoadShareTestimonialsWidget, Emit emit)
{
    emit(ShowShareTestimonialsWidget{});
    co_return;
}

QCoro::Task<> DashboardBloc::loadSocialMediaData(LoadSocialMediaData event, Emit emit)
{
    return silentDashboardRequest(
        "Social links", std::move(emit), [api = m_networkHelper] { return api.getSocialLinkJson(); },
        [event](QList<SocialLinkModel> links) -> std::optional<DashboardState> {
            if (links.isEmpty())
                return std::nullopt;
            // The bottom bar's WhatsApp and call tabs reach these contacts; a
            // later link of the same kind wins.
            FlavorConfig& config = FlavorConfig::instance();
            for (const SocialLinkModel& link : links) {
                if (link.type == SocialLinkType::whatsapp)
                    config.whatsappInHelp = link.url.value_or(QString());
                else if (link.type == SocialLinkType::phone)
                    config.phoneNumber = link.url.value_or(QString());
            }
            return SocialMediaDataUpdated{.showOnDashboard = event.showOnDashboard};
        });
}

QCoro::Task<> DashboardBloc::loadSocialMediaOnDashboard(LoadSocialMediaOnDashboard, Emit emit)
{
    emit(ShowSocialMedia{});
    co_return;
}

QCoro::Task<> DashboardBloc::subscribeMyCoursesNotifications(SubscribeMyCoursesNotifications, Emit)
{
    try {
        const QList<MyCourseData> courses = LocalRepo().getMyCourses();
        if (courses.isEmpty())
            co_return;
        QStringList topics;
        QSet<QString> seen;
        for (const MyCourseData& course : courses) {
            const QString topic = NotificationHelper::composeTopicfromSlug(tk::dartText(course.courseSlug),
                                                                           tk::dartText(course.isPaid) == u"1");
            tk::detach(subscribeDashboardCourseTopic(topic));
            if (!seen.contains(topic)) {
                seen.insert(topic);
                topics.append(topic);
            }
        }
        (void)LocalRepo::writeTextList(local_repo_keys::kMyCoursesSlugsList, topics);
    } catch (const std::exception& error) {
        throw GeneralException(tk::Json(error.what()));
    }
}

QCoro::Task<> DashboardBloc::checkAppCategory(CheckAppCategory, Emit emit)
{
    const LocalRepo repo;
    const std::optional<SignInData> user = repo.getUserData();
    const QString userCategories = user ? user->appCategory : QString();
    const QList<AppCategoryData> stored = repo.getAppCategories();
    if (!stored.isEmpty()) {
        emit(AppCategorySetupComplete{});
        co_return;
    }
    if (userCategories.isEmpty()) {
        emit(NeedAppCategorySetup{});
        co_return;
    }
    QStringList ids;
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    for (QRegularExpressionMatchIterator match = digits.globalMatch(userCategories); match.hasNext();)
        ids.append(match.next().captured());
    if (ids.size() >= 2) {
        emit(NeedAppCategorySetup{});
        co_return;
    }
    const SessionFence session;
    const QList<AppCategoryData> all = co_await m_networkHelper.getAppCategories();
    QList<AppCategoryData> chosen;
    for (const AppCategoryData& category : all) {
        if (ids.contains(category.id))
            chosen.append(category);
    }
    if (!session.holds())
        co_return;
    co_await repo.setAppCategories(chosen);
    emit(AppCategorySetupComplete{});
}

QCoro::Task<> DashboardBloc::loadMainTiles(LoadMainTiles event, Emit emit)
{
    emit(PrimaryTileDataUpdated{.configuration = std::move(event.configuration)});
    co_return;
}
