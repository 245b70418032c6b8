#include "app/api/network_helper.h"

#include "app/api/api_end_points.h"
#include "app/api/endpoint.h"
#include "app/models/accounts/user_profile.h"
#include "app/models/courses/all_course_response.h"
#include "app/models/courses/course_by_id_response_model.h"
#include "app/models/courses/course_category_response.h"
#include "app/models/courses/course_sub_category_response_model.h"
#include "app/models/courses/my_course_data.h"
#include "app/models/courses/work_shop_response.h"
#include "app/models/courses/work_shop_session_response.h"
#include "toolkit/json/format_error.h"

namespace {

const Endpoint kGetAllCourse{.label = QStringLiteral("getAllCourse"), .path = QStringLiteral("get/courselist")};
const Endpoint kGetMyCourse{.label = QStringLiteral("getMyCourse"), .path = ApiEndPoints::myCourseApi};
const Endpoint kGetCourseById{.label = QStringLiteral("getCourseById"), .path = QStringLiteral("get/course_by_id")};
const Endpoint kGetCourseSubCategories{.label = QStringLiteral("getCourseSubCategories"),
                                       .path = QStringLiteral("get/coursesubcategories_by_exam")};
const Endpoint kGetCourseCategories{.label = QStringLiteral("getCourseCategories"),
                                    .path = QStringLiteral("get/coursecategories")};
const Endpoint kGetLinkedCourses{.label = QStringLiteral("getLinkedCourses"),
                                 .path = QStringLiteral("get/linked_course_list"),
                                 .base = Endpoint::Base::AppRoot};
const Endpoint kGetFreePaidCourse{.label = QStringLiteral("getFreePaidCourse"),
                                  .path = QStringLiteral("get/freecourselist")};
const Endpoint kGetRecentCourses{.label = QStringLiteral("getRecentCourses"),
                                 .path = QStringLiteral("get/featuredcourselistnewv2")};
const Endpoint kGetWorkShopList{.label = QStringLiteral("getWorkShopList"),
                                .path = QStringLiteral("Workshops/listWorkshops")};
const Endpoint kGetWorkShopSessionList{.label = QStringLiteral("getWorkShopSessionList"),
                                       .path = QStringLiteral("Workshops/listWorkshopSessions")};
const Endpoint kBuyCourseForFree{.label = QStringLiteral("buyCourseForFree"),
                                 .kind = RequestType::POST,
                                 .path = QStringLiteral("post/add_free_purchase")};
const Endpoint kGetUserProfile{.label = QStringLiteral("getUserData"),
                               .kind = RequestType::GET,
                               .path = QStringLiteral("get/get_user_dt"),
                               .plainResponse = true,
                               .skipHeaders = true};

// The server sends the course as JSON text without marking it as JSON, so the
// pipeline hands it on as a text; should the reply ever come marked as JSON,
// the decoded object stands for that same text.
CourseByIdResponseModel courseByIdReply(const tk::Json& body)
{
    if (body.is_string()) {
        return CourseByIdResponseModel::fromRawJson(body.get<QString>());
    }
    return endpoint_result::modelFromBody<CourseByIdResponseModel>(body);
}

} // namespace

QCoro::Task<QList<AllCourseData>> NetworkHelper::getAllCourse(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetAllCourse, std::move(queries));
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body).data;
}

QCoro::Task<QList<MyCourseData>> NetworkHelper::getMyCourse(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetMyCourse, std::move(queries));
    co_return endpoint_result::listFromData<MyCourseData>(body);
}

QCoro::Task<QList<AllCourseData>> NetworkHelper::getCourseById(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseById, std::move(queries));
    co_return courseByIdReply(body).data;
}

QCoro::Task<QList<CourseSubCategoryDataModel>> NetworkHelper::getCourseSubCategories(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseSubCategories, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseSubCategoryResponseModel>(body).data;
}

QCoro::Task<QList<CourseCategoryData>> NetworkHelper::getCourseCategories(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseCategories, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseCategoryResponse>(body).data;
}

QCoro::Task<QList<AllCourseData>> NetworkHelper::getLinkedCourses() const
{
    tk::Json queries = tk::Json::object();
    queries["start"] = "-1";
    const tk::Json body = co_await callEndpoint(kGetLinkedCourses, std::move(queries));
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body).data;
}

QCoro::Task<QList<AllCourseData>> NetworkHelper::getFreePaidCourse(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFreePaidCourse, std::move(queries));
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body).data;
}

QCoro::Task<QList<AllCourseData>> NetworkHelper::getRecentCourses() const
{
    const tk::Json body = co_await callEndpoint(kGetRecentCourses);
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body).data;
}

QCoro::Task<WorkShopResponse> NetworkHelper::getWorkShopList() const
{
    const tk::Json body = co_await callEndpoint(kGetWorkShopList);
    co_return endpoint_result::modelFromBody<WorkShopResponse>(body);
}

QCoro::Task<QList<WorkShopSession>> NetworkHelper::getWorkShopSessionList(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetWorkShopSessionList, std::move(queries));
    co_return endpoint_result::modelFromBody<WorkShopSessionResponse>(body).data;
}

QCoro::Task<bool> NetworkHelper::buyCourseForFree(QString itemId, QString itemType, std::optional<QString> addressId,
                                                  std::optional<QString> couponCode,
                                                  std::optional<QString> pricingPlanId) const
{
    tk::Json form = tk::Json::object();
    form["coupon_code"] = couponCode.value_or(QString());
    form["pricing_plan_id"] = pricingPlanId.value_or(QStringLiteral("-1"));
    form["item_type"] = itemType;
    form["item_id"] = itemId;
    form["address_id"] = addressId.value_or(QString());
    (void)co_await callEndpoint(kBuyCourseForFree, std::move(form));
    co_return true;
}

QCoro::Task<UserProfile> NetworkHelper::getUserProfile(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetUserProfile, std::move(queries));
    const tk::Json& profiles = endpoint_result::listAt(body, "data");
    if (profiles.empty())
        throw tk::FormatError("expected a profile, got an empty list", "data");
    try {
        co_return UserProfile::fromJson(profiles.front());
    } catch (const tk::FormatError& error) {
        throw error.within("data[0]");
    }
}
