#include "app/api/network_helper.h"

#include "app/api/endpoint.h"
#include "app/api/header_list.h"
#include "app/helpers/ui_helper_noe.h"
#include "app/models/community/social_link_model.h"
#include "app/models/community/testimonial_response.h"
#include "app/models/courses/all_course_response.h"
#include "app/models/home/app_categories_response.h"
#include "app/models/home/featured_class_response.h"
#include "app/models/home/quick_links_response.h"
#include "app/models/home/search_response_model.h"
#include "app/models/home/slider_response.h"
#include "app/models/quizzes/daily_quiz_response.h"
#include "app/storage/local_repo.h"
#include "app/storage/session_generation.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/text/dart_text.h"

#include <algorithm>

namespace {

const Endpoint kGetSlider{.label = QStringLiteral("getSlider"), .path = QStringLiteral("get/slider")};
const Endpoint kGetQuickLink{.label = QStringLiteral("getQuickLink"), .path = QStringLiteral("get/quick_links")};
const Endpoint kGetTestimonials{.label = QStringLiteral("getTestimonials"),
                                .path = QStringLiteral("get/approved_testimonials")};
const Endpoint kGetQuizTitlesDetails{.label = QStringLiteral("getQuizTitlesResponse"),
                                     .path = QStringLiteral("get/quizuniqueexams")};
const Endpoint kGetAppCategories{.label = QStringLiteral("getAppCategories"),
                                 .path = QStringLiteral("get/app_categories")};
const Endpoint kUpdateUserAppCategory{.label = QStringLiteral("updateUserAppCategory"),
                                      .kind = RequestType::POST,
                                      .path = QStringLiteral("post/update_user_app_category")};
// A "get/" path that the server takes as a JSON POST.
const Endpoint kGetSearch{
    .label = QStringLiteral("getSearch"), .kind = RequestType::POST_RAW, .path = QStringLiteral("get/search")};
const Endpoint kGetCourseVideosForDashboard{.label = QStringLiteral("getCourseVideosForDashboard"),
                                            .path = QStringLiteral("get/getCourseVideosForDashboard")};
const Endpoint kGetFeaturedClasses{.label = QStringLiteral("getFeaturedClasses"),
                                   .path = QStringLiteral("get/live_classv2")};

// The social-links file: a JSON list of links, each read by
// SocialLinkModel::fromJson.
QList<SocialLinkModel> socialLinksOf(const tk::Json& body)
{
    if (!body.is_array())
        throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(body)));
    QList<SocialLinkModel> links;
    links.reserve(qsizetype(body.size()));
    for (std::size_t index = 0; index < body.size(); ++index) {
        const std::string at = '[' + std::to_string(index) + ']';
        try {
            links.push_back(SocialLinkModel::fromJson(body[index]));
        } catch (const tk::FormatError& error) {
            throw error.within(at);
        }
        if (!links.back().position)
            throw tk::FormatError("missing (expected an integer)", at + ".position");
    }
    return links;
}

} // namespace

QCoro::Task<QList<SliderData>> NetworkHelper::getSlider(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetSlider, std::move(queries));
    co_return endpoint_result::modelFromBody<SliderResponse>(body).data;
}

QCoro::Task<QList<QuickLinkData>> NetworkHelper::getQuickLink(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetQuickLink, std::move(queries));
    co_return endpoint_result::modelFromBody<QuickLinksResponse>(body).data;
}

QCoro::Task<QList<TestimonialData>> NetworkHelper::getTestimonials() const
{
    tk::Json queries = {{"start", "-1"}};
    const tk::Json body = co_await callEndpoint(kGetTestimonials, std::move(queries));
    co_return endpoint_result::modelFromBody<TestimonialResponse>(body).data;
}

QCoro::Task<QList<DailyQuizData>> NetworkHelper::getQuizTitlesDetails() const
{
    const tk::Json body = co_await callEndpoint(kGetQuizTitlesDetails);
    co_return endpoint_result::modelFromBody<DailyQuizResponse>(body).data;
}

QCoro::Task<QList<AppCategoryData>> NetworkHelper::getAppCategories() const
{
    const tk::Json body = co_await callEndpoint(kGetAppCategories);
    co_return endpoint_result::modelFromBody<AppCategoriesResponse>(body).data;
}

QCoro::Task<> NetworkHelper::updateUserAppCategory(tk::Json body, tk::Json headers) const
{
    if (!headers.is_object())
        throw tk::FormatError("expected an object, got " + std::string(tk::describeKind(headers)), "headers");
    Endpoint update = kUpdateUserAppCategory;
    for (const auto& header : headers.items())
        setHeader(update.extraHeaders, QByteArray::fromStdString(header.key()),
                  headerText(tk::dartText(header.value())));
    (void)co_await callEndpoint(std::move(update), std::move(body));
}

QCoro::Task<SearchResponseModel> NetworkHelper::getSearch(tk::Json body) const
{
    const tk::Json reply = co_await callEndpoint(kGetSearch, std::move(body));
    co_return endpoint_result::modelFromBody<SearchResponseModel>(reply);
}

QCoro::Task<QList<AllCourseData>> NetworkHelper::getCourseVideosForDashboard() const
{
    const tk::Json body = co_await callEndpoint(kGetCourseVideosForDashboard);
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body).data;
}

QCoro::Task<QList<SocialLinkModel>> NetworkHelper::getSocialLinkJson() const
{
    const LocalRepo repo;
    const QString url = repo.getSocialNetworksJsonUrl().value_or(QString());
    if (UIHelper::isStringNOE(url)) {
        // An empty list leaves the links stored earlier in place.
        const QList<SocialLinkModel> none;
        (void)co_await repo.setSocialMediaLinks(none);
        co_return none;
    }
    Endpoint download{.label = QStringLiteral("_getSocialLink"), .kind = RequestType::GET_RAW, .path = url};
    const SessionFence session;
    const tk::Json body = co_await callEndpoint(std::move(download));
    QList<SocialLinkModel> links = socialLinksOf(body);
    std::stable_sort(links.begin(), links.end(), [](const SocialLinkModel& left, const SocialLinkModel& right) {
        return *left.position < *right.position;
    });
    if (session.holds())
        (void)co_await repo.setSocialMediaLinks(links);
    co_return links;
}

QCoro::Task<QList<FeaturedClassData>> NetworkHelper::getFeaturedClasses(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFeaturedClasses, std::move(queries));
    co_return endpoint_result::modelFromBody<FeaturedClassResponse>(body).data;
}
