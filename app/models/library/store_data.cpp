/*
 * Maps a store product to and from JSON through one table whose order is the order of the output.
 * The entries differ in strictness: a bad required text fails the whole product, text forms accept
 * other kinds, and values kept as received are not checked. Bad coupons are dropped singly without
 * failing the rest.
 */
#include "app/models/library/store_data.h"

#include "app/models/record_field_kinds.h"

#include <array>

namespace {

// An mrp sent as the number 499 is stored as the text "499", whereas a price of 499 stays a number
// and a missing price passes as null, so code that needs a decimal price has to check it after the
// parse. The number 1 throws for is_out_of_stock but reads "1" for is_best_seller.
constexpr auto kStoreDataFields = std::to_array<RecordField<StoreData>>({
    requiredText<&StoreData::id>("id"),
    requiredText<&StoreData::title>("title"),
    optionalText<&StoreData::slugifytitle>("slugifytitle"),
    asReceived<&StoreData::price>("price"),
    requiredText<&StoreData::priceWithoutShipping>("price_without_shipping"),
    requiredText<&StoreData::shippingPrice>("shipping_price"),
    requiredText<&StoreData::priceKicker>("price_kicker"),
    requiredText<&StoreData::category>("category"),
    requiredText<&StoreData::subcategory>("subcategory"),
    requiredText<&StoreData::image>("image"),
    requiredText<&StoreData::link>("link"),
    requiredText<&StoreData::demoPdf>("demo_pdf"),
    requiredText<&StoreData::description>("description"),
    requiredText<&StoreData::sizes>("sizes"),
    optionalText<&StoreData::colors>("colors"),
    requiredText<&StoreData::appCategory>("app_category"),
    dateTime<&StoreData::datetime>("datetime"),
    requiredText<&StoreData::status>("status"),
    requiredText<&StoreData::teacherId>("teacher_id"),
    optionalText<&StoreData::disableDiscountCode>("disable_discount_code"),
    optionalText<&StoreData::isOutOfStock>("is_out_of_stock"),
    optionalTextForm<&StoreData::mrp>("mrp"),
    asReceived<&StoreData::isPaid>("is_paid"),
    optionalTextForm<&StoreData::isBestSeller>("is_best_seller"),
    asReceived<&StoreData::avgRating>("avg_rating"),
    optionalTextForm<&StoreData::testPassCompulsory>("test_pass_compulsory"),
    optionalTextForm<&StoreData::isCombo>("is_combo"),
    optionalTextForm<&StoreData::termsAndConditionsPdf>("terms_and_conditions_pdf"),
    optionalTextForm<&StoreData::enableRichSnippets>("enable_rich_snippets"),
    optionalTextForm<&StoreData::metaTitle>("meta_title"),
    optionalTextForm<&StoreData::metaDescription>("meta_description"),
    optionalTextForm<&StoreData::jsonldSchema>("jsonld_schema"),
    wellFormedRecords<&StoreData::featuredDiscounts, &DiscountDataModel::fromJson, &DiscountDataModel::toJson>(
        "featured_discounts"),
});

} // namespace

StoreData StoreData::fromJson(const tk::Json& json)
{
    return readFields<StoreData>(json, kStoreDataFields);
}

// Coupons dropped while reading are gone here, so the output can hold fewer than were received.
tk::Json StoreData::toJson() const
{
    return writeFields<StoreData>(*this, kStoreDataFields);
}
