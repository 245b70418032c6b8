#pragma once

#include "app/models/payments/installment_plan.h"
#include "toolkit/json/json.h"

#include <QList>

#include <optional>

// One course of the signed-in student's own list, as the purchased-courses
// answer and the store's copy of it hold it. Members of type tk::Json are
// kept exactly as the server sent them (absent as null). Opening it goes
// through AllCourseData::fromMyCourseData.
struct MyCourseData final {
    tk::Json id;
    tk::Json courseName;
    // Names the course's push topics.
    tk::Json courseSlug;
    tk::Json courseDescription;
    tk::Json courseFeature1;
    tk::Json courseFeature2;
    tk::Json courseFeature3;
    tk::Json courseFeature4;
    tk::Json courseFeature5;
    tk::Json examName;
    tk::Json examCategory;
    tk::Json subExamCategory;
    tk::Json examLogo;
    tk::Json courseThumbnail;
    tk::Json vodCourses;
    tk::Json price;
    tk::Json priceKicker;
    tk::Json mrp;
    tk::Json crmPrice;
    tk::Json seats;
    tk::Json videoCount;
    tk::Json pdfCount;
    tk::Json testCount;
    tk::Json courseDemoVideo;
    tk::Json courseDemoPdf;
    tk::Json testSeriesId;
    tk::Json startDate;
    tk::Json endDate;
    tk::Json smallCourseLogo;
    tk::Json totalLesson;
    // 1 or "1" once bought.
    tk::Json isPaid;
    tk::Json liveClassCount;
    tk::Json expiryDate;
    tk::Json noofinstallment;
    tk::Json perinstallmentValidity;
    std::optional<double> installmentPrice;
    std::optional<QList<InstallmentPlan>> installmentplan;
    tk::Json showemipay;
    tk::Json farrowenEmiPrice;
    tk::Json teacherId;
    tk::Json teacherName;
    tk::Json teacherImage;
    tk::Json noofpaidemis;
    tk::Json folderWiseCourse;
    // Non-blank for a course hosted by another institute.
    tk::Json linkedCourseId;
    // The linked institute's API root, still enciphered; deciphered only
    // when the course is opened.
    tk::Json apiUrl;
    tk::Json enableTabsControl;
    tk::Json isGroupchatEnabled;
    tk::Json showLiveUpcomingTab;
    tk::Json showContentTab;
    tk::Json showTestTab;
    tk::Json showMyDoubtsTab;
    tk::Json showAllDoubtsTab;
    tk::Json showTelegramTab;
    tk::Json showQuizTab;
    tk::Json showWebTab;
    tk::Json showDemoTab;
    tk::Json validity;
    tk::Json validityType;
    tk::Json showFeedTab;
    tk::Json isCombo;
    tk::Json enableDownload;
    tk::Json expiryMode;
    tk::Json pdfSummaryLink;
    tk::Json pdf2SummaryLink;
    tk::Json isAadharMandatory;
    tk::Json type;

    // Throws tk::FormatError, naming the member, for an "installment_price"
    // that is neither a number nor null, and for an "installmentplan" that is
    // neither null nor a list of valid instalments.
    [[nodiscard]] static MyCourseData fromJson(const tk::Json& json);
    // All 67 members in the order of the fields above, nulls included.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const MyCourseData&, const MyCourseData&) = default;
};
