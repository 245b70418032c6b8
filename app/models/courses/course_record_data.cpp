/*
 * Converts a course content item between JSON and a record, builds such items from audio and
 * free-class records, and answers the preview question. Both conversion directions run over one
 * field table, where most rows keep the value untouched while the link lists and the low-latency
 * switch are checked. Since values keep the kind the server sent, the code here that compares or
 * prints them goes through tk::dartText, which makes 2 and "2" alike. The two factory functions
 * bypass the table and its checks, filling a default record member by member.
 */
#include "app/models/courses/course_record_data.h"

#include "app/models/courses/free_course_recorded_data.h"
#include "app/models/library/audio_data.h"
#include "app/models/record_fields.h"
#include "toolkit/text/dart_text.h"

#include <array>
#include <functional>

namespace {

// "links" must be a list; its elements are kept whatever they are.
void readLinks(const tk::StrictReader& json, std::string_view key, CourseRecordData& item)
{
    const tk::Json& links = json.raw(key);
    if (!links.is_array()) {
        const std::string expected(tk::kindName(tk::JsonKind::List));
        // A missing key and a present value of the wrong kind get different messages, and contains
        // is what tells them apart: {} reports the key as missing, while {"links": null} reports
        // the kind it got. Either way the key goes along as the second argument, so the error
        // names it.
        throw tk::FormatError(json.json().contains(key)
                                  ? "expected " + expected + ", got " + std::string(tk::describeKind(links))
                                  : "missing (expected " + expected + ')',
                              std::string(key));
    }
    // Copies the elements unparsed and replaces what the member held; [1, "a", null] gives three
    // entries and [] gives none.
    item.links = QList<tk::Json>(links.begin(), links.end());
}

tk::Json writeLinks(const CourseRecordData& item)
{
    // std::identity passes each element through unchanged, the counterpart of readLinks, since
    // these elements have no record type whose toJson could be called.
    return jsonList(item.links, std::identity());
}

// Row order is the order of writing. A row's kind sets what reading tolerates: asReceived takes a
// value of any kind or none, requiredRecords insists on a list, and recordsOrEmpty lets
// download_links be absent. links has a hand-written pair because its elements belong to no record
// type. notWritten leaves is_purchased out of the output, so an item reread from its own toJson
// has it null and compares unequal to one that had it set.
constexpr auto kCourseRecordDataFields = std::to_array<RecordField<CourseRecordData>>({
    asReceived<&CourseRecordData::studyMaterialLink>("study_material_link"),
    asReceived<&CourseRecordData::zelVersion>("zel_version"),
    notWritten(asReceived<&CourseRecordData::isPurchased>("is_purchased")),
    asReceived<&CourseRecordData::id>("id"),
    asReceived<&CourseRecordData::parentId>("parent_id"),
    asReceived<&CourseRecordData::title>("Title"),
    asReceived<&CourseRecordData::materialType>("material_type"),
    asReceived<&CourseRecordData::fileLink>("file_link"),
    requiredRecords<&CourseRecordData::livestreamLinks, &CourseRecordedLiveStreamLink::fromJson,
                    &CourseRecordedLiveStreamLink::toJson>("livestream_links"),
    requiredBoolean<&CourseRecordData::lowLatencyEnabled>("low_latency_enabled"),
    asReceived<&CourseRecordData::meetingId>("meeting_id"),
    asReceived<&CourseRecordData::meetingPassword>("meeting_password"),
    asReceived<&CourseRecordData::thumbnail>("thumbnail"),
    asReceived<&CourseRecordData::courseId>("course_id"),
    asReceived<&CourseRecordData::liveType>("live_type"),
    asReceived<&CourseRecordData::liveStatus>("live_status"),
    asReceived<&CourseRecordData::exam>("exam"),
    asReceived<&CourseRecordData::subject>("subject"),
    asReceived<&CourseRecordData::topic>("topic"),
    asReceived<&CourseRecordData::concept_>("concept"),
    asReceived<&CourseRecordData::section>("section"),
    asReceived<&CourseRecordData::pdfLink>("pdf_link"),
    asReceived<&CourseRecordData::pdfLink2>("pdf_link2"),
    asReceived<&CourseRecordData::dateAndTime>("date_and_time"),
    asReceived<&CourseRecordData::strtotime>("strtotime"),
    asReceived<&CourseRecordData::downloadLink>("download_link"),
    asReceived<&CourseRecordData::downloadLink2>("download_link2"),
    recordsOrEmpty<&CourseRecordData::downloadLinks, &CourseRecordedDownloadLink::fromJson,
                   &CourseRecordedDownloadLink::toJson>("download_links"),
    {"links", readLinks, writeLinks},
    asReceived<&CourseRecordData::chatStatus>("chat_status"),
    asReceived<&CourseRecordData::videoId>("video_id"),
    asReceived<&CourseRecordData::ytFlag>("ytFlag"),
    asReceived<&CourseRecordData::appStatus>("app_status"),
    asReceived<&CourseRecordData::recordingSchedule>("recording_schedule"),
    asReceived<&CourseRecordData::recordingHls>("recording_hls"),
    asReceived<&CourseRecordData::mediaId>("media_id"),
    asReceived<&CourseRecordData::freeFlag>("free_flag"),
    asReceived<&CourseRecordData::openOutsideFlag>("open_outside_flag"),
    asReceived<&CourseRecordData::isPremiere>("is_premiere"),
    asReceived<&CourseRecordData::filter>("filter"),
    asReceived<&CourseRecordData::filterName>("filter_name"),
    asReceived<&CourseRecordData::specialCourse>("special_course"),
    asReceived<&CourseRecordData::quizTitleId>("quiz_title_id"),
    asReceived<&CourseRecordData::testTitleId>("test_title_id"),
    asReceived<&CourseRecordData::liveQuizId>("live_quiz_id"),
    asReceived<&CourseRecordData::saveFlag>("save_flag"),
    asReceived<&CourseRecordData::sortingparam>("sortingparam"),
    asReceived<&CourseRecordData::liveRewindEnable>("live_rewind_enable"),
    requiredRecords<&CourseRecordData::encryptedLinks, &CourseRecordedEncryptedLink::fromJson,
                    &CourseRecordedEncryptedLink::toJson>("encrypted_links"),
    asReceived<&CourseRecordData::embedUrl>("embed_url"),
    asReceived<&CourseRecordData::videosCount>("videos_count"),
    asReceived<&CourseRecordData::filesCount>("files_count"),
    asReceived<&CourseRecordData::testsCount>("tests_count"),
    asReceived<&CourseRecordData::maxTimeAllowed>("max_time_allowed"),
    asReceived<&CourseRecordData::duration>("duration"),
    asReceived<&CourseRecordData::currentPosition>("current_position"),
    asReceived<&CourseRecordData::recordingType>("recording_type"),
    asReceived<&CourseRecordData::videoPlayerToken>("video_player_token"),
    asReceived<&CourseRecordData::videoPlayerUrl>("video_player_url"),
    asReceived<&CourseRecordData::cookieKey>("cookie_key"),
    asReceived<&CourseRecordData::cookieValue>("cookie_value"),
    asReceived<&CourseRecordData::enableVideoDownload>("enable_video_download"),
    asReceived<&CourseRecordData::pdfSummaryLink>("pdf_summary_link"),
    asReceived<&CourseRecordData::pdf2SummaryLink>("pdf2_summary_link"),
    asReceived<&CourseRecordData::lectureSummaryUrl>("lecture_summary_url"),
    asReceived<&CourseRecordData::folderWiseCourse>("folder_wise_course"),
});

} // namespace

CourseRecordData CourseRecordData::fromJson(const tk::Json& json)
{
    return readFields<CourseRecordData>(json, kCourseRecordDataFields);
}

tk::Json CourseRecordData::toJson() const
{
    return writeFields<CourseRecordData>(*this, kCourseRecordDataFields);
}

// Both flags are compared as text, so their JSON kind does not matter: freeFlag 2 with isPurchased
// null gives true, and freeFlag "2" with isPurchased 1 gives false. An unknown purchase counts as
// not bought.
bool CourseRecordData::isPreviewEnabled() const
{
    // Text forms as Dart prints them: a null flag reads "null", the number 2
    // reads "2".
    return tk::dartText(freeFlag) == u"2" && tk::dartText(isPurchased) != u"1";
}

// Only the id crosses over. freeFlag stays null, which reads "null" and not "2", so
// isPreviewEnabled is false for an audio item.
CourseRecordData CourseRecordData::fromAudioData(const AudioData& audio)
{
    CourseRecordData item;
    item.id = audio.id;
    return item;
}

// Members not assigned below keep their defaults. courseId, freeFlag and isPurchased are among
// them, so isPreviewEnabled is false here too.
CourseRecordData CourseRecordData::fromFreeCourseRecordedData(const FreeCourseRecordedData& free)
{
    CourseRecordData item;
    item.id = free.id;
    item.title = free.title;
    item.materialType = free.materialType;
    item.fileLink = free.fileLink;
    item.thumbnail = free.thumbnail;
    item.liveStatus = free.liveStatus;
    item.subject = free.subject;
    item.topic = free.topic;
    item.concept_ = free.concept_;
    item.section = free.section;
    // One source link fills two members, so a change to how fileLink is taken from the free record
    // has to be matched here.
    item.pdfLink = free.fileLink;
    item.dateAndTime = free.dateAndTime;
    item.downloadLink = free.downloadLink;
    item.recordingSchedule = free.recordingSchedule;
    item.saveFlag = free.saveFlag;
    return item;
}

QString CourseRecordData::toString() const
{
    // Every value goes through dartText so that any kind can be printed: id 7 and a null title
    // start the line as "CourseRecordData(id: 7, Title: null". A member added here ends up in
    // logs, so link, password, token and cookie members stay out.
    return QStringLiteral("CourseRecordData(id: ") + tk::dartText(id) + QStringLiteral(", Title: ") +
           tk::dartText(title) + QStringLiteral(", material_type: ") + tk::dartText(materialType) +
           QStringLiteral(", course_id: ") + tk::dartText(courseId) + QStringLiteral(", live_status: ") +
           tk::dartText(liveStatus) + QStringLiteral(", free_flag: ") + tk::dartText(freeFlag) +
           QStringLiteral(", date_and_time: ") + tk::dartText(dateAndTime) + u')';
}
