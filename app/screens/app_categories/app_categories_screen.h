#pragma once

#include "app/models/home/app_category_data.h"
#include "toolkit/widgets/screen.h"

#include <QList>
#include <QSet>

#include <memory>
#include <optional>

class QLineEdit;
class QVBoxLayout;

// The picker of the user's app category: the institute's categories, a
// search over their names and "Save", which sends the one chosen category to
// the app-wide AppCategoryBloc. The first stored category starts chosen. A
// save that goes through says "Category updated successfully" and opens the
// home screen as the only route.
class AppCategoriesScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit AppCategoriesScreen(QWidget* parent = nullptr);
    ~AppCategoriesScreen() override;
    Q_DISABLE_COPY_MOVE(AppCategoriesScreen)

    [[nodiscard]] const std::optional<AppCategoryData>& chosen() const { return m_chosen; }
    // The categories whose name, lower-cased and trimmed, holds `text`
    // lower-cased and trimmed.
    [[nodiscard]] static QList<AppCategoryData> filtered(const QList<AppCategoryData>& categories, const QString& text);
    void choose(const AppCategoryData& category);
    void save();

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* loadedBody(const QList<AppCategoryData>& categories, const QList<AppCategoryData>& stored);
    void fillList();

    std::shared_ptr<QObject> m_listener;
    std::optional<AppCategoryData> m_chosen;
    QList<AppCategoryData> m_categories;
    QList<AppCategoryData> m_filtered;
    QList<AppCategoryData> m_buildData;
    // Traces of the multiple-choice form; single-choice here.
    QSet<AppCategoryData> m_currentlySelectedCategories;
    QSet<AppCategoryData> m_currentlyUnselectedCategories;
    QLineEdit* m_search = nullptr;
    QVBoxLayout* m_list = nullptr;
};
