/*
 * Copies a search result member by member into a store product and fills the gaps, so code that
 * takes a StoreData can take a search hit as well.
 */
#include "app/models/library/search_product_model.h"
#include "app/models/library/store_data.h"
#include "toolkit/time/clock.h"

StoreData StoreData::fromSearchProduct(const SearchProductModel& product)
{
    const QString none;
    // Members not assigned below, such as isPaid, avgRating and featuredDiscounts, keep their
    // StoreData defaults even if the search result had values.
    StoreData store;
    store.id = product.id;
    store.title = product.title;
    // An absent slug becomes a present but empty text; slugifytitle, colors and isOutOfStock thus
    // have a value here even when nothing was sent.
    store.slugifytitle = product.slug.value_or(none);
    store.price = product.price;
    store.priceWithoutShipping = product.priceWithoutShipping;
    store.shippingPrice = product.shippingPrice;
    store.priceKicker = product.priceKicker.value_or(none);
    store.category = product.category.value_or(none);
    store.subcategory = product.subcategory.value_or(none);
    store.image = product.image;
    store.link = product.link.value_or(none);
    store.demoPdf = product.demoPdf.value_or(none);
    store.description = product.description;
    store.sizes = product.sizes.value_or(none);
    store.colors = product.colors.value_or(none);
    store.appCategory = product.appCategory.value_or(none);
    store.status = product.status.value_or(none);
    store.teacherId = product.teacherId.value_or(none);
    store.isOutOfStock = product.isOutOfStock.value_or(none);
    store.mrp = product.mrp;
    store.termsAndConditionsPdf = product.termsAndConditionsPdf;
    // An absent or unreadable text such as "soon" gives an invalid date-time, which the next line
    // replaces with the current time, so two conversions of the same product can then differ.
    const QDateTime datetime = QDateTime::fromString(product.datetime.value_or(none), Qt::ISODate);
    store.datetime = datetime.isValid() ? datetime : tk::clock().now();
    return store;
}
