#pragma once

#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

struct CourseCategoryData;

// The folder catalogue by category: an "All Batches" tab with the top of the
// tree, then one tab per folder-course category. The categories are the
// stored ones, or, while none are stored, the server's, which are stored.
class CategoryWiseFolderCoursesScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit CategoryWiseFolderCoursesScreen(QString title, QWidget* parent = nullptr);
    ~CategoryWiseFolderCoursesScreen() override;
    Q_DISABLE_COPY_MOVE(CategoryWiseFolderCoursesScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // Once, when the screen starts.
    QCoro::Task<> loadCourseCategories();

    QString m_title;
    bool m_loaded = false;
    // None after a failed load.
    std::optional<QList<CourseCategoryData>> m_categories;
};
