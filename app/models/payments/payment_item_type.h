#pragma once

#include <QString>
#include <QtGlobal>

// The kinds of purchasable items, in declaration order; each value is the
// kind's numeric code on the wire ("itemtype").
enum class PaymentItemType {
    course = 1,
    linkedCourse = 11,
    testSeries = 3,
    studyMaterial = 2,
    dynamicNotes = 4,
    store = 5,
    googleDriveCourse = 6,
    counselling = 7,
    folderCourse = 10,
    cart = 20,
    testpass = 25,
    workshop = 8,
};

// The kind a stored or received code stands for; -1 is a course too. Throws
// std::invalid_argument "Unknown value: " followed by the code for any other,
// the test pass's 25 included: a test pass is only ever bought, never read
// back.
[[nodiscard]] PaymentItemType paymentItemTypeFromJson(qint64 code);

// The kind's wire code in decimal, as every request sends it ("1", "25").
[[nodiscard]] QString paymentItemTypeCode(PaymentItemType type);
