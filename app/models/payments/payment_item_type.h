#pragma once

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
