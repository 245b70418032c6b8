/*
 * Maps a purchase to and from JSON with one constant table that both directions walk. The helper
 * chosen for a row sets how strict the read is: a text or none, any kind kept as it came, a list
 * of nested records, or the text form of what arrived. The list rows name the nested type's own
 * read and write functions, so courses and test series convert along with the purchase.
 */
#include "app/models/payments/my_purchase_data_model.h"

#include "app/models/record_field_kinds.h"
#include "app/models/record_fields.h"

#include <array>

namespace {

using Purchase = MyPurchaseDataModel;

// Wire order, which toJson keeps.
constexpr auto kMyPurchaseDataModelFields = std::to_array<RecordField<Purchase>>({
    optionalText<&Purchase::purchaseid>("purchaseid"),
    optionalText<&Purchase::invoiceUrl>("invoice_url"),
    optionalText<&Purchase::downloadLink>("download_link"),
    optionalText<&Purchase::transactionid>("transactionid"),
    optionalText<&Purchase::datetime>("datetime"),
    optionalText<&Purchase::enddatetime>("enddatetime"),
    optionalText<&Purchase::itemid>("itemid"),
    asReceived<&Purchase::itemtypeid>("itemtypeid"),
    optionalText<&Purchase::itemtype>("itemtype"),
    asReceived<&Purchase::folderWiseCourse>("folder_wise_course"),
    optionalText<&Purchase::certificateUrl>("certificate_url"),
    optionalText<&Purchase::isInvoiceSigned>("is_invoice_signed"),
    optionalRecords<&Purchase::coursedt, &AllCourseData::fromJson, &AllCourseData::toJson>("coursedt"),
    optionalRecords<&Purchase::testseriesdt, &TestSeriesData::fromJson, &TestSeriesData::toJson>("testseriesdt"),
    optionalTextForm<&Purchase::subscriptionStatus>("subscription_status"),
});

} // namespace

MyPurchaseDataModel MyPurchaseDataModel::fromJson(const tk::Json& json)
{
    // A new member needs a row in the table; without one it keeps its default on reading and is
    // left out on writing.
    return readFields<Purchase>(json, kMyPurchaseDataModelFields);
}

tk::Json MyPurchaseDataModel::toJson() const
{
    return writeFields<Purchase>(*this, kMyPurchaseDataModelFields);
}
