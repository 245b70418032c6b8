/*
 * Reads and writes a book record from one table of fields, which fromJson and toJson both hand to
 * the shared helpers, so the two directions cannot drift apart in their keys.
 */
#include "app/models/library/book_model.h"

#include "app/models/record_fields.h"

#include <array>

namespace {

// Each row ties a member to its key. A member added to the struct without a row here would be
// neither read nor written, though operator== would still compare it. The rows follow the struct's
// order, which toJson promises for its keys; std::to_array counts them itself.
constexpr auto kBookModelFields = std::to_array<RecordField<BookModel>>({
    asReceived<&BookModel::id>("id"),
    asReceived<&BookModel::title>("title"),
    asReceived<&BookModel::price>("price"),
    asReceived<&BookModel::priceWithoutShipping>("price_without_shipping"),
    asReceived<&BookModel::shippingPrice>("shipping_price"),
    asReceived<&BookModel::priceKicker>("price_kicker"),
    asReceived<&BookModel::category>("category"),
    asReceived<&BookModel::subcategory>("subcategory"),
    asReceived<&BookModel::image>("image"),
    asReceived<&BookModel::link>("link"),
    asReceived<&BookModel::demoPdf>("demo_pdf"),
    asReceived<&BookModel::description>("description"),
    asReceived<&BookModel::sizes>("sizes"),
    asReceived<&BookModel::colors>("colors"),
    asReceived<&BookModel::appCategory>("app_category"),
    asReceived<&BookModel::datetime>("datetime"),
    asReceived<&BookModel::status>("status"),
    asReceived<&BookModel::sortingparam>("sortingparam"),
    asReceived<&BookModel::teacherId>("teacher_id"),
});

} // namespace

BookModel BookModel::fromJson(const tk::Json& json)
{
    return readFields<BookModel>(json, kBookModelFields);
}

tk::Json BookModel::toJson() const
{
    return writeFields<BookModel>(*this, kBookModelFields);
}
