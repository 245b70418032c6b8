#pragma once

#include <QString>

struct AllCourseData;

// The price texts every folder course card shows, derived from the record.
struct FolderCoursePrice final {
    // The price without GST when the record has one (neither blank nor
    // "-1"), else the price, as sent.
    QString shownPrice;
    // The currency symbol and the shown price: "₹499", "USD 499".
    QString priceText;
    // The currency symbol and the strike price while it is above 0, else
    // empty.
    QString strikeText;
    // The whole-number discount and "% Off": "50% Off".
    QString discountText;
    // Strike price and shown price are numbers above 0, the strike price the
    // greater.
    bool discountValid = false;
    // The record's "price" reads as a number above 0: the default card shows
    // a price only then, so a free course ("-10") shows none.
    bool pricePositive = false;
    // The shown price reads as a number at all; the client cards show any
    // such price, a free course's "-10" included, and none otherwise.
    bool shownPriceIsNumber = false;

    [[nodiscard]] static FolderCoursePrice of(const AllCourseData& course);
};
