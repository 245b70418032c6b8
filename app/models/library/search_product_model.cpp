/*
 * Parses a store product found by global search and writes it back from one table of keys, which
 * fixes the output order. Most entries use shared readers for required or optional texts; the
 * rating and the coupons have readers of their own that replace null with a default. The writers
 * return what is stored, so a null rating comes back out as 0 and null coupons as an empty list.
 */
#include "app/models/library/search_product_model.h"

#include "app/models/record_field_kinds.h"

#include <array>

namespace {

// A named array because textOr takes its fallback as a template argument, where a string literal
// cannot stand.
constexpr char kNoSnippets[] = "0";

// The kind of the rating is not checked: the number 4.5 and the text "4.5" are both kept as they
// are.
void readAverageRating(const tk::StrictReader& json, std::string_view key, SearchProductModel& product)
{
    const tk::Json& rating = json.raw(key);
    // Both branches give a value, so the product holds its own copy and does not refer into the
    // parsed JSON.
    product.avgRating = rating.is_null() ? tk::Json(0) : rating;
}

// Checks only that the outer value is a list; the coupons inside are not looked at, so a malformed
// one passes.
void readFeaturedDiscounts(const tk::StrictReader& json, std::string_view key, SearchProductModel& product)
{
    const tk::Json& coupons = json.raw(key);
    // Null is let through because it becomes the empty list below; an object or the text "[]"
    // throws with the key attached.
    if (!coupons.is_null() && !coupons.is_array()) {
        throw tk::FormatError("expected a list, got " + std::string(tk::describeKind(coupons)), std::string(key));
    }
    product.featuredDiscounts = coupons.is_null() ? tk::Json::array() : coupons;
}

// is_paid goes through its text form: 1 reads "1" and a missing key "null", so a test for an empty
// text does not find an unsent value. The two entries in braces give key, reader and writer by
// hand.
constexpr auto kSearchProductModelFields = std::to_array<RecordField<SearchProductModel>>({
    requiredText<&SearchProductModel::id>("id"),
    requiredText<&SearchProductModel::title>("title"),
    optionalText<&SearchProductModel::costPrice>("cost_price"),
    requiredText<&SearchProductModel::mrp>("mrp"),
    requiredText<&SearchProductModel::price>("price"),
    requiredText<&SearchProductModel::priceWithoutShipping>("price_without_shipping"),
    requiredText<&SearchProductModel::shippingPrice>("shipping_price"),
    optionalText<&SearchProductModel::priceKicker>("price_kicker"),
    optionalText<&SearchProductModel::attachedCourse>("attached_course"),
    optionalText<&SearchProductModel::attachedCoursePrice>("attached_course_price"),
    optionalText<&SearchProductModel::folderCourse>("folder_course"),
    optionalText<&SearchProductModel::validity>("validity"),
    optionalText<&SearchProductModel::category>("category"),
    optionalText<&SearchProductModel::subcategory>("subcategory"),
    requiredText<&SearchProductModel::image>("image"),
    optionalText<&SearchProductModel::link>("link"),
    optionalText<&SearchProductModel::demoPdf>("demo_pdf"),
    requiredText<&SearchProductModel::description>("description"),
    optionalText<&SearchProductModel::sizes>("sizes"),
    optionalText<&SearchProductModel::colors>("colors"),
    optionalText<&SearchProductModel::appCategory>("app_category"),
    optionalText<&SearchProductModel::datetime>("datetime"),
    optionalText<&SearchProductModel::status>("status"),
    optionalText<&SearchProductModel::sortingparam>("sortingparam"),
    optionalText<&SearchProductModel::teacherId>("teacher_id"),
    optionalText<&SearchProductModel::routeAccount>("route_account"),
    optionalText<&SearchProductModel::deleted>("deleted"),
    optionalText<&SearchProductModel::slug>("slug"),
    optionalText<&SearchProductModel::isOutOfStock>("is_out_of_stock"),
    optionalText<&SearchProductModel::isBestSeller>("is_best_seller"),
    {"avg_rating", readAverageRating, [](const SearchProductModel& product) { return product.avgRating; }},
    optionalText<&SearchProductModel::testPassCompulsory>("test_pass_compulsory"),
    textForm<&SearchProductModel::isPaid>("is_paid"),
    optionalText<&SearchProductModel::isCombo>("is_combo"),
    textOr<&SearchProductModel::enableRichSnippets, kNoSnippets>("enable_rich_snippets"),
    textOrEmpty<&SearchProductModel::metaTitle>("meta_title"),
    textOrEmpty<&SearchProductModel::metaDescription>("meta_description"),
    textOrEmpty<&SearchProductModel::jsonldSchema>("jsonld_schema"),
    {"featured_discounts", readFeaturedDiscounts,
     [](const SearchProductModel& product) { return product.featuredDiscounts; }},
    optionalText<&SearchProductModel::termsAndConditionsPdf>("terms_and_conditions_pdf"),
});

} // namespace

SearchProductModel SearchProductModel::fromJson(const tk::Json& json)
{
    return readFields<SearchProductModel>(json, kSearchProductModelFields);
}

tk::Json SearchProductModel::toJson() const
{
    return writeFields<SearchProductModel>(*this, kSearchProductModelFields);
}
