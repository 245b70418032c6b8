#pragma once

#include "app/blocs/test_maker_home/test_maker_home_state.h"
#include "app/screens/test_maker/test_maker_selection.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/widgets/screen.h"

class TestMakerChooserFrame;
class TestMakerSearch;

namespace tk {
class ChildSlot;
}

// The test maker's first page: up to five test series chosen from the list
// the series controller loads each time the page opens, searched by name.
// "Confirm" opens the section chooser for the chosen ids, in the order of
// choosing; coming back finds the choices as they were.
class TestMakerHomeScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit TestMakerHomeScreen(QWidget* parent = nullptr);
    ~TestMakerHomeScreen() override;
    Q_DISABLE_COPY_MOVE(TestMakerHomeScreen)

    [[nodiscard]] TestMakerSelection<TestMakerTestSeriesData>& selection() { return m_selection; }
    [[nodiscard]] TestMakerSearch* search() const { return m_search; }
    [[nodiscard]] TestMakerChooserFrame* frame() const { return m_frame; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void renderList();
    [[nodiscard]] QWidget* seriesList(const TestMakerHomeState& state);
    void openChosenSheet();
    void confirm();

    TestMakerSelection<TestMakerTestSeriesData> m_selection{{}};
    ReloadFlag m_reload;
    TestMakerSearch* m_search = nullptr;
    TestMakerChooserFrame* m_frame = nullptr;
    tk::ChildSlot* m_list = nullptr;
    tk::Subscription m_stateWatch;
    tk::Subscription m_reloadWatch;
    tk::Subscription m_selectionWatch;
};
