#pragma once

#include "app/blocs/test_maker_sections/test_maker_sections_state.h"
#include "app/screens/test_maker/test_maker_selection.h"
#include "toolkit/bloc/subscription.h"

#include <QPointer>
#include <QWidget>

class LazyList;
class TestMakerSearch;
class TestMakerSectionsBloc;

namespace tk {
class ChildSlot;
}

// The section chooser's list, by the section controller's state: one card
// per loaded section that passes the search, in the server's order, and a
// row holding a spinner after them while a further page loads. Scrolling
// within kLoadDistance of the end asks for the next page while the last one
// said there may be more; a page that extends the list grows it in place.
class TestMakerSectionsBody final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kLoadDistance = 100;

    struct Properties {
        TestMakerSectionsBloc* bloc = nullptr;
        ReloadFlag* reload = nullptr;
        TestMakerSelection<TestMakerSectionData>* selection = nullptr;
        int maximum = kTestMakerMaxChoices;
        // The chosen series ids joined with ",".
        QString testSeriesIds;
        // Whose text filters the sections by title.
        TestMakerSearch* search = nullptr;
    };

    explicit TestMakerSectionsBody(Properties properties, QWidget* parent = nullptr);
    ~TestMakerSectionsBody() override;
    Q_DISABLE_COPY_MOVE(TestMakerSectionsBody)

    // Null unless sections are listed.
    [[nodiscard]] LazyList* list() const;

private:
    void render(const TestMakerSectionsState& state);
    // The list of `sections` (those loaded, `loading` while a page comes).
    void showSections(const QList<TestMakerSectionEntry>& sections, bool loading);
    void onScrolled();

    Properties m_p;
    tk::ChildSlot* m_slot;
    QList<TestMakerSectionEntry> m_shown;
    // Whether the list ends in a row holding a spinner, a page being on
    // its way.
    bool m_loading = false;
    QPointer<LazyList> m_list;
    tk::Subscription m_stateWatch;
    tk::Subscription m_reloadWatch;
};
