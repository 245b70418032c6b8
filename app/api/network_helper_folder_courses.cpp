#include "app/api/network_helper.h"

#include "app/api/endpoint.h"
#include "app/models/courses/all_course_response.h"
#include "app/models/courses/course_live_upcoming_response.h"
#include "app/models/courses/course_record_response.h"
#include "app/models/courses/faq_response.h"
#include "app/models/courses/folder_course_content_parent.h"
#include "app/models/courses/instructor_response_model.h"
#include "toolkit/json/format_error.h"
#include "toolkit/json/json_kind.h"
#include "toolkit/json/strict_reader.h"
#include "toolkit/text/dart_text.h"

namespace {

const Endpoint kGetFolderLevelCourses{.label = QStringLiteral("getFolderLevelData"),
                                      .path = QStringLiteral("get/folder_courses")};
const Endpoint kGetFilterFolderLevelCourses{.label = QStringLiteral("getFilterFolderCourses"),
                                            .path = QStringLiteral("get/courselistnewv2")};
const Endpoint kGetFreeFolderLevelCourses{.label = QStringLiteral("getFolderLevelData"),
                                          .path = QStringLiteral("get/freecourselistnew")};
// The parent lookup of a catalogue folder, and the children of that parent.
const Endpoint kGetFolderParent{.label = QStringLiteral("getFolderParentCourse"),
                                .path = QStringLiteral("get/parent_folder_courses")};
const Endpoint kGetFolderParentChildren{.label = QStringLiteral("getFolderParentCourse"),
                                        .path = QStringLiteral("get/folder_courses")};
const Endpoint kGetFolderLevelCoursesContent{.label = QStringLiteral("getFolderLevelCoursesContentData"),
                                             .path = QStringLiteral("get/folder_contentsv3")};
const Endpoint kGetContentFolderParent{.label = QStringLiteral("getFolderLevelData"),
                                       .path = QStringLiteral("get/parent_folder_contents")};
const Endpoint kGetFolderCourseLive{.label = QStringLiteral("getFolderCourseLive"),
                                    .path = QStringLiteral("get/course_contents_by_live_status")};
const Endpoint kGetSubFolderCourses{.label = QStringLiteral("getSubFolderCourses"),
                                    .path = QStringLiteral("get/get_sub_folder_courses")};
const Endpoint kGetCourseDemoContent{.label = QStringLiteral("getCourseDemoContent"),
                                     .path = QStringLiteral("get/course_class_freecontentv2")};
const Endpoint kGetInstructorsList{.label = QStringLiteral("getInstructorsList"),
                                   .path = QStringLiteral("get/instructors")};
const Endpoint kGetFaqs{.label = QStringLiteral("getFaqs"), .path = QStringLiteral("get/faqs")};

// The reply's "parent_id" in its text form: -1 and "-1" both read "-1", a
// missing one "null".
QString parentIdOf(const tk::Json& body)
{
    return tk::dartText(tk::memberOrNull(endpoint_result::objectBody(body), "parent_id"));
}

// A parent record that only names its id, for a top-level folder or a parent
// the reply does not describe.
AllCourseData parentNamedOnly(const QString& parentId)
{
    tk::Json parent = tk::Json::object();
    parent["parent_id"] = parentId;
    parent["course_name"] = "";
    return AllCourseData::fromJson(parent);
}

// The id of the course's first root entry, which must be a text.
QString firstEntryId(const tk::Json& entries)
{
    try {
        return tk::StrictReader(entries.front()).text("id");
    } catch (const tk::FormatError& error) {
        throw error.within("data[0]");
    }
}

} // namespace

QCoro::Task<QList<AllCourseData>> NetworkHelper::getFolderLevelCourses(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFolderLevelCourses, std::move(queries));
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body).data;
}

QCoro::Task<QList<AllCourseData>> NetworkHelper::getFilterFolderLevelCourses(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFilterFolderLevelCourses, std::move(queries));
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body).data;
}

QCoro::Task<QList<AllCourseData>> NetworkHelper::getFreeFolderLevelCourses(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFreeFolderLevelCourses, std::move(queries));
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body).data;
}

QCoro::Task<QList<AllCourseData>> NetworkHelper::getFolderLevelCoursesParent(tk::Json queries) const
{
    const tk::Json parentReply = co_await callEndpoint(kGetFolderParent, std::move(queries));
    tk::Json siblingsQuery = tk::Json::object();
    siblingsQuery["parent_id"] = parentIdOf(parentReply);
    const tk::Json body = co_await callEndpoint(kGetFolderParentChildren, std::move(siblingsQuery));
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body).data;
}

QCoro::Task<AllCourseData> NetworkHelper::getCurrentFolderParentId(QString folderId) const
{
    tk::Json queries = tk::Json::object();
    queries["current_folder_id"] = folderId;
    const tk::Json body = co_await callEndpoint(kGetFolderParent, std::move(queries));
    const QString parentId = parentIdOf(body);
    if (parentId == u"-1") {
        co_return parentNamedOnly(parentId);
    }
    // The reply's description of the parent is optional: without a usable
    // one the screens still reopen the parent level by its id.
    try {
        const tk::Json& parents = endpoint_result::listAt(body, "data");
        if (!parents.empty()) {
            co_return AllCourseData::fromJson(parents.front());
        }
    } catch (const tk::FormatError&) {}
    co_return parentNamedOnly(parentId);
}

QCoro::Task<QList<CourseRecordData>> NetworkHelper::getFolderLevelCoursesContent(tk::Json queries) const
{
    const bool atTopLevel = tk::memberOrNull(queries, "parent_id") == "-1";
    const tk::Json body = co_await callEndpoint(kGetFolderLevelCoursesContent, queries);
    if (!atTopLevel) {
        co_return endpoint_result::modelFromBody<CourseRecordResponse>(body).data;
    }
    // The top level lists the course's root entries; its content is that of
    // the first one. A course without root entries has no content.
    const tk::Json& entries = endpoint_result::listAt(body, "data");
    if (entries.empty()) {
        co_return endpoint_result::modelFromBody<CourseRecordResponse>(body).data;
    }
    queries["parent_id"] = firstEntryId(entries);
    const tk::Json firstEntry = co_await callEndpoint(kGetFolderLevelCoursesContent, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseRecordResponse>(firstEntry).data;
}

QCoro::Task<std::optional<QList<ContentParentData>>> NetworkHelper::getContentFolderParent(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetContentFolderParent, std::move(queries));
    co_return endpoint_result::modelFromBody<FolderCourseContentParent>(body).data;
}

QCoro::Task<CourseLiveUpcomingData> NetworkHelper::getFolderCourseLive(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFolderCourseLive, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseLiveUpcomingResponse>(body).data;
}

QCoro::Task<AllCourseResponse> NetworkHelper::getSubFolderCourses(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetSubFolderCourses, std::move(queries));
    co_return endpoint_result::modelFromBody<AllCourseResponse>(body);
}

QCoro::Task<QList<CourseRecordData>> NetworkHelper::getCourseDemoContent(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetCourseDemoContent, std::move(queries));
    co_return endpoint_result::modelFromBody<CourseRecordResponse>(body).data;
}

QCoro::Task<InstructorResponseModel> NetworkHelper::getInstructorsList(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetInstructorsList, std::move(queries));
    co_return endpoint_result::modelFromBody<InstructorResponseModel>(body);
}

QCoro::Task<FaqResponse> NetworkHelper::getFaqs(tk::Json queries) const
{
    const tk::Json body = co_await callEndpoint(kGetFaqs, std::move(queries));
    co_return endpoint_result::modelFromBody<FaqResponse>(body);
}
