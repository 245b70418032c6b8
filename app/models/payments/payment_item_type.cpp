/*
 * Converts between item kinds and their numeric codes. Reading searches a list of accepted kinds
 * and does not cast the number, so an unlisted code throws and cannot become an enum value without
 * a name. Writing prints the enum's number for whatever kind it gets, so testpass goes out as "25"
 * although reading refuses 25.
 */
#include "app/models/payments/payment_item_type.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Every kind a code reads back as; the test pass is left out on purpose.
constexpr std::array kReadableItemTypes{PaymentItemType::course,
                                        PaymentItemType::linkedCourse,
                                        PaymentItemType::testSeries,
                                        PaymentItemType::studyMaterial,
                                        PaymentItemType::dynamicNotes,
                                        PaymentItemType::store,
                                        PaymentItemType::googleDriveCourse,
                                        PaymentItemType::counselling,
                                        PaymentItemType::folderCourse,
                                        PaymentItemType::cart,
                                        PaymentItemType::workshop};

// Older records mark a course with -1.
constexpr qint64 kLegacyCourseCode = -1;

} // namespace

PaymentItemType paymentItemTypeFromJson(qint64 code)
{
    // No kind has the value -1, so the loop would end in the throw; a course read this way is
    // written back as "1".
    if (code == kLegacyCourseCode)
        return PaymentItemType::course;
    // A kind added to the enum must join the list too, or its code is refused: 10 finds
    // folderCourse, 9 finds nothing and throws.
    for (const PaymentItemType type : kReadableItemTypes) {
        if (qint64(type) == code)
            return type;
    }
    throw std::invalid_argument("Unknown value: " + std::to_string(code));
}

QString paymentItemTypeCode(PaymentItemType type)
{
    return QString::number(int(type));
}
