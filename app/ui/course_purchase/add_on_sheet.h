#pragma once

#include <QWidget>

struct AllCourseData;

// The one add-on of a course that is not compulsory, offered before
// payment: its picture at 16:9, its title, a price line and "Skip" and
// "Add", each of which closes the sheet with its Choice as the result; the
// sheet closed any other way has none. The study-material form's price line
// is "₹" and the material's "price", then "₹ " and its "discount_price" in a
// quieter grey; the book form's is "₹" and the book's "price".
class AddOnSheet final : public QWidget {
    Q_OBJECT

public:
    enum class Form { book, studyMaterial };
    enum class Choice { skip, add };

    // The course must hold the add-on of `form`.
    AddOnSheet(const AllCourseData& course, Form form, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AddOnSheet)
};
