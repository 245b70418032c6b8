#pragma once

#include "app/models/courses/all_course_data.h"
#include "app/models/tests/test_series_data.h"
#include "toolkit/json/json.h"

#include <QList>
#include <QString>

#include <optional>

// One purchase of the signed-in user. Text members are a text or none (null
// or absent); members of type tk::Json are kept as the server sent them.
struct MyPurchaseDataModel final {
    // Sent as "purchaseId" when a signed invoice is requested.
    std::optional<QString> purchaseid;
    // Enciphered with the field cipher (cipher text and IV joined by ":").
    std::optional<QString> invoiceUrl;
    std::optional<QString> downloadLink;
    std::optional<QString> transactionid;
    std::optional<QString> datetime;
    // Shown as the end of a subscription.
    std::optional<QString> enddatetime;
    // Sent when a subscription is cancelled.
    std::optional<QString> itemid;
    // The kind of the bought item as the server numbers it.
    tk::Json itemtypeid;
    std::optional<QString> itemtype;
    // "1" for a folder course.
    tk::Json folderWiseCourse;
    // Enciphered like `invoiceUrl`.
    std::optional<QString> certificateUrl;
    // "1": the invoice is fetched from the server as a signed document.
    std::optional<QString> isInvoiceSigned;
    // The bought courses; the purchase card uses the first.
    std::optional<QList<AllCourseData>> coursedt;
    std::optional<QList<TestSeriesData>> testseriesdt;
    // "ACTIVE", "ENDED", another status or none: the text form of what was
    // sent.
    std::optional<QString> subscriptionStatus;

    // Throws tk::FormatError, naming the key, for a text member of another
    // kind and for a course or series list that does not read.
    [[nodiscard]] static MyPurchaseDataModel fromJson(const tk::Json& json);
    // The fifteen keys in the order of the members above, none as null.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const MyPurchaseDataModel&, const MyPurchaseDataModel&) = default;
};
