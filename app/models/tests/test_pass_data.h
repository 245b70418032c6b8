#pragma once

#include "toolkit/json/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One record of the test-pass API: an exam category, or the test pass on sale
// (the subscription record, cached whole). The app reads few of its members;
// the others are carried unchanged into the cache and back. Members are in
// wire order; an absent or null key leaves a member empty (a list member
// empty as well).
struct TestPassData final {
    // The item id of the pass's purchase.
    std::optional<QString> id;
    std::optional<QString> courseSlug;
    // Title of an exam category's card.
    std::optional<QString> examName;
    std::optional<QString> examCategory;
    std::optional<QString> subExamCategory;
    std::optional<QString> examLogo;
    std::optional<QString> categories;
    // Title of the pass's purchase.
    std::optional<QString> courseName;
    std::optional<QString> courseDescription;
    std::optional<QString> courseFeature1;
    std::optional<QString> courseFeature2;
    std::optional<QString> courseFeature3;
    std::optional<QString> courseFeature4;
    std::optional<QString> courseFeature5;
    std::optional<QString> vodCourses;
    std::optional<QString> courseThumbnail;
    // Image of the pass's purchase.
    std::optional<QString> smallCourseLogo;
    std::optional<QString> bookId;
    std::optional<QString> bookCompulsory;
    tk::Json book;
    std::optional<QString> studyMaterialId;
    std::optional<QString> studyMaterialCompulsory;
    std::optional<QString> isDoubtsAttached;
    std::optional<QString> enableTabsControl;
    std::optional<QString> isGroupchatEnabled;
    std::optional<QString> showLiveUpcomingTab;
    std::optional<QString> showContentTab;
    std::optional<QString> showTestTab;
    std::optional<QString> showMyDoubtsTab;
    std::optional<QString> showAllDoubtsTab;
    std::optional<QString> showTelegramTab;
    std::optional<QString> showScheduledTab;
    std::optional<QString> showQuizTab;
    std::optional<QString> showDemoTab;
    std::optional<QString> isAadharMandatory;
    tk::Json studyMaterial;
    QList<tk::Json> upsellItems;
    QList<tk::Json> pricingPlans;
    std::optional<QString> priceWithoutGst;
    // Amount of the pass's purchase.
    std::optional<QString> price;
    std::optional<QString> mrp;
    // Handling-fee percent of the pass's purchase.
    std::optional<QString> priceKicker;
    std::optional<QString> seats;
    std::optional<QString> videoCount;
    std::optional<QString> pdfCount;
    std::optional<QString> testCount;
    std::optional<QString> courseDemoVideo;
    std::optional<QString> courseDemoPdf;
    std::optional<QString> testSeriesId;
    // toJson writes only the day, so a written record reads back at midnight.
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    // When a bought pass ends.
    std::optional<QDateTime> expiryDate;
    // 1 when the user has bought the pass, 0 when not.
    std::optional<qint64> isPaid;
    std::optional<qint64> accessRequested;
    std::optional<qint64> liveClassCount;
    std::optional<QString> gifDisplay;
    std::optional<QString> isFeatured;
    std::optional<QString> subscriptionFlag;
    std::optional<QString> viewInWeb;
    std::optional<QString> likesCount;
    std::optional<QString> allowPayment;
    std::optional<QString> testPassCompulsory;
    std::optional<QString> enableDownload;
    std::optional<QString> noofinstallment;
    std::optional<QString> perinstallmentValidity;
    std::optional<QString> perinstallmentValidityType;
    std::optional<qint64> installmentPrice;
    QList<tk::Json> installmentplan;
    std::optional<qint64> showemipay;
    std::optional<QString> farrowenEmiPrice;
    std::optional<QString> validity;
    std::optional<QString> validityType;
    QList<tk::Json> featuredDiscounts;
    std::optional<QString> subscriptionprice;
    std::optional<QString> subscriptiontime;
    std::optional<qint64> extraCount;
    // The number of test series of an exam category, as sent.
    tk::Json totalTestseries;
    // The id of an exam category; selects its series.
    std::optional<QString> examId;

    // Throws tk::FormatError, naming the key, for a text member that is not a
    // text, an integer member that is not an integer, a list member that is
    // not a list, and a date member that is not an ISO 8601 date text.
    [[nodiscard]] static TestPassData fromJson(const tk::Json& json);
    // All 78 keys in the order of the members above, empty members as null,
    // dates as "yyyy-MM-dd". Throws tk::FormatError, naming the key, when one
    // of the three dates is missing: such a record cannot be cached.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const TestPassData&, const TestPassData&) = default;
};
