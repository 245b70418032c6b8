#pragma once

#include "app/models/courses/course_record_data.h"
#include "app/models/library/book_model.h"
#include "app/models/library/study_material_model.h"
#include "app/models/payments/discount_data_model.h"
#include "app/models/payments/installment_plan.h"
#include "app/models/payments/pricing_plan.h"
#include "app/models/payments/subscription_plan.h"
#include "app/models/payments/upsell_item.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <optional>

struct MyCourseData;

// A course, or a folder of the folder catalogue, as every course list, the
// course cache, the recent-video history and checkout carry it. Members of
// type tk::Json are kept exactly as the server sent them ("1" and 1 stay
// different; absent is null); flags are the texts "1" and "0" and amounts
// decimal texts. Any member may be empty: direct construction sets only the
// ones it names.
struct AllCourseData final {
    tk::Json id;
    tk::Json examName;
    // Category names, several joined with ",".
    tk::Json examCategory;
    tk::Json subExamCategory;
    tk::Json examLogo;
    tk::Json categories;
    tk::Json courseName;
    tk::Json courseDescription;
    tk::Json courseFeature1;
    tk::Json courseFeature2;
    tk::Json courseFeature3;
    tk::Json courseFeature4;
    tk::Json courseFeature5;
    tk::Json vodCourses;
    tk::Json courseThumbnail;
    tk::Json smallCourseLogo;
    // With `book`, a text holding a positive integer offers the book at checkout.
    tk::Json bookId;
    // "1": the book is included without asking.
    tk::Json bookCompulsory;
    tk::Json priceKicker;
    std::optional<BookModel> book;
    tk::Json studyMaterialId;
    // "1": the study material is included without asking.
    tk::Json studyMaterialCompulsory;
    std::optional<StudyMaterialModel> studyMaterial;
    std::optional<QList<UpsellItem>> upsellItems;
    std::optional<QList<PricingPlan>> pricingPlans;
    // The selling price as decimal text; "-10" marks a free course, claimed
    // instead of bought.
    tk::Json price;
    tk::Json mrp;
    tk::Json seats;
    tk::Json videoCount;
    tk::Json pdfCount;
    tk::Json testCount;
    tk::Json courseDemoVideo;
    tk::Json courseDemoPdf;
    tk::Json testSeriesId;
    tk::Json startDate;
    tk::Json endDate;
    // 1 or "1" once the signed-in student has bought the course.
    tk::Json isPaid;
    tk::Json liveClassCount;
    tk::Json gifDisplay;
    tk::Json isFeatured;
    tk::Json subscriptionFlag;
    tk::Json noofpaidemis;
    tk::Json noofinstallment;
    tk::Json perinstallmentValidity;
    std::optional<double> installmentPrice;
    std::optional<QList<InstallmentPlan>> installmentplan;
    tk::Json showemipay;
    tk::Json farrowenEmiPrice;
    tk::Json subscriptionprice;
    tk::Json subscriptiontime;
    tk::Json parentId;
    // "1": the content is a folder tree; otherwise subjects and topics.
    tk::Json folderWiseCourse;
    tk::Json accessRequested;
    // "COURSE" for a course; anything else makes the node a folder.
    tk::Json type;
    tk::Json isDoubtsAttached;
    // Non-empty for a course hosted by another institute.
    tk::Json linkedCourseId;
    // The linked institute's API root, deciphered and with "/" appended
    // ("/" alone for an empty or null value); none when the answer had no
    // "api_url". Never written by toJson.
    std::optional<QString> apiUrl;
    tk::Json courseSlug;
    tk::Json expiryDate;
    tk::Json priceWithoutGst;
    tk::Json extendedValidityPrice;
    tk::Json extendedValidity;
    // "1": the course screen shows exactly the tabs whose flag below is "1".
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
    tk::Json showFeedTab;
    tk::Json zelPrice;
    // "0": buying is disabled.
    tk::Json allowPayment;
    // Coupons shown with the course; malformed ones are dropped one by one.
    std::optional<QList<DiscountDataModel>> featuredDiscounts;
    tk::Json disableDiscountCode;
    tk::Json validity;
    tk::Json validityType;
    // Empty, never none, once parsed; none only by direct construction.
    std::optional<QList<SubscriptionPlan>> subscriptionPlans;
    tk::Json enableDownload;
    tk::Json isTgconnectEnabled;
    std::optional<QString> currency;
    tk::Json isCombo;
    tk::Json isAadharMandatory;
    tk::Json isSebiFlowEnabled;
    tk::Json expiryMode;
    tk::Json offlineFlag;
    // Empty, never none, once parsed; none only by direct construction.
    std::optional<QList<CourseRecordData>> contents;
    tk::Json pdfSummaryLink;
    tk::Json pdf2SummaryLink;

    // Throws tk::FormatError, naming the member, when "currency" or "api_url"
    // is neither a text nor null, "api_url" does not decipher or deciphers to
    // something other than an https root,
    // "installment_price" is neither a number nor null, a list member holds
    // something other than a list, or a nested record fails its own parse.
    // Only coupons are dropped one by one instead.
    [[nodiscard]] static AllCourseData fromJson(const tk::Json& json);
    // The course record of a purchased course: its members copied key for
    // key ("api_url" still enciphered, without "/"); those the purchased
    // record lacks stay empty, the lists too.
    [[nodiscard]] static AllCourseData fromMyCourseData(const MyCourseData& course);
    // Every member but "api_url", in the order of the fields above; a none
    // `subscriptionPlans` or `contents` is written as an empty list.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const AllCourseData&, const AllCourseData&) = default;
};
