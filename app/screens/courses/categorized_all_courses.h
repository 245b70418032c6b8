#pragma once

#include "toolkit/widgets/screen.h"

#include <QList>
#include <QString>
#include <QStringList>

struct AllCourseData;

// The courses of one category: the server's list (of the sub-category only
// when `serverFiltered` is set), narrowed to the courses whose category
// matches (filter). Until an answer comes it shows the stored catalogue,
// narrowed the same way. Redraws only for the catalogue states, and stores
// only a whole catalogue, never a narrowed answer.
class CategorizedAllCourses final : public tk::Screen {
    Q_OBJECT

public:
    CategorizedAllCourses(QString category, QString subCategory, bool serverFiltered, QWidget* parent = nullptr);
    ~CategorizedAllCourses() override;
    Q_DISABLE_COPY_MOVE(CategorizedAllCourses)

    // The courses of `courses` whose "exam_category" matches `category`: a
    // comma list matches when one of its pieces (not trimmed) equals it
    // exactly; a single name matches it in any letter case. Order kept.
    [[nodiscard]] static QList<AllCourseData> filter(const QList<AllCourseData>& courses, const QString& category);
    // `text` cut at every comma, pieces as they are.
    [[nodiscard]] static QStringList separateString(const QString& text);

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void loadAllCoursesCache();

    QString m_category;
    QString m_subCategory;
    bool m_serverFiltered;
    QList<AllCourseData> m_cachedCourses;
};
