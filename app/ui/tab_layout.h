#pragma once

#include "toolkit/widgets/screen.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TabPages;

// The kit's tabbed page: a tab bar over swipeable pages, one per tab, in one
// of two forms. Plain: a white app bar holding a row of toolbarHeight and the
// tab bar, without a back button. Nested: a white pinned header with a back
// arrow that closes the page, the title (still or running sideways) and the
// tab bar. The bar is the button-style one with buttonTabs, else the normal
// one (tab_bar.h). The tabs are fixed when the layout is made; another set of
// tabs needs another layout.
class TabLayout final : public tk::Screen {
    Q_OBJECT

public:
    struct Tab {
        QString label;
        // Required; taken over.
        QWidget* page = nullptr;
    };

    struct Properties {
        // The nested header's title; none shows an empty one.
        std::optional<QString> title;
        bool nestedHeader = false;
        std::vector<Tab> tabs;
        // The tab shown first, without an animation.
        int initialIndex = 0;
        // Logical pixels above the tab bar in the plain form.
        double toolbarHeight = 0;
        // The nested header's title runs sideways instead of standing still.
        bool marqueeTitle = false;
        bool buttonTabs = false;
    };

    // Throws std::invalid_argument for a tab without a page or an initial
    // index no tab has (0 is allowed without tabs); the pages given are
    // deleted then.
    explicit TabLayout(Properties properties, QWidget* parent = nullptr);
    ~TabLayout() override;
    Q_DISABLE_COPY_MOVE(TabLayout)

    // The tab controller: the pages, in tab order, and the current one.
    [[nodiscard]] TabPages* tabController() const;

protected:
    [[nodiscard]] QWidget* build() override;

private:
    [[nodiscard]] QWidget* tabBar();
    [[nodiscard]] QWidget* plainPage();
    [[nodiscard]] QWidget* nestedPage();
    [[nodiscard]] QWidget* header();

    std::optional<QString> m_title;
    bool m_nestedHeader;
    QStringList m_labels;
    double m_toolbarHeight;
    bool m_marqueeTitle;
    bool m_buttonTabs;
    // Owned here until the page is built, then by the page.
    std::unique_ptr<TabPages> m_unplacedPages;
    QPointer<TabPages> m_pages;
};
