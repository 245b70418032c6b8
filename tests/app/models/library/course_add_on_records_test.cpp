#include "app/models/library/book_model.h"
#include "app/models/library/study_material_model.h"

#include "tests/app/models/format_error_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template<typename Record>
std::vector<std::string> writtenKeys()
{
    const tk::Json written = Record{}.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(CourseAddOnRecords, WriteTheirNineteenKeysInOrder)
{
    EXPECT_EQ(
        writtenKeys<BookModel>(),
        (std::vector<std::string>{"id", "title", "price", "price_without_shipping", "shipping_price", "price_kicker",
                                  "category", "subcategory", "image", "link", "demo_pdf", "description", "sizes",
                                  "colors", "app_category", "datetime", "status", "sortingparam", "teacher_id"}));
    EXPECT_EQ(writtenKeys<StudyMaterialModel>(),
              (std::vector<std::string>{"id", "title", "title_hi", "image", "pdf_link", "demo_pdf", "category",
                                        "sortingparam", "type", "free_status", "enable", "save_flag",
                                        "Farrowen_emi_price", "price", "price_kicker", "validity", "app_category",
                                        "teacher_id", "discount_price"}));
}

TEST(CourseAddOnRecords, KeepValuesAsSentAndReadTheirOwnJsonBack)
{
    const BookModel book = BookModel::fromJson({{"title", "Guide"}, {"price", 300}, {"sizes", {"S", "M"}}});
    EXPECT_EQ(book.price, tk::Json(300));
    EXPECT_TRUE(book.id.is_null());
    EXPECT_EQ(BookModel::fromJson(book.toJson()), book);

    const StudyMaterialModel material = StudyMaterialModel::fromJson({{"Farrowen_emi_price", "0"}});
    EXPECT_EQ(material.farrowenEmiPrice, "0");
    EXPECT_EQ(StudyMaterialModel::fromJson(material.toJson()), material);

    EXPECT_EQ(ts::formatErrorPath([] { return BookModel::fromJson("Guide"); }), "");
}

} // namespace
