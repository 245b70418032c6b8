#pragma once

#include "app/blocs/test_maker_sections/test_maker_sections_state.h"
#include "app/screens/test_maker/test_maker_selection.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/widgets/screen.h"

class TestMakerChooserFrame;
class TestMakerSearch;
class TestMakerSectionsBody;

// The test maker's second page: up to five sections of the chosen series,
// loaded page by page from the first each time the page opens. "Confirm"
// opens the configuration page for the chosen sections, in the order of
// choosing; coming back finds the choices as they were.
class TestMakerSectionsScreen final : public tk::Screen {
    Q_OBJECT

public:
    // `testSeriesIds`: the chosen series ids joined with ",".
    explicit TestMakerSectionsScreen(QString testSeriesIds, QWidget* parent = nullptr);
    ~TestMakerSectionsScreen() override;
    Q_DISABLE_COPY_MOVE(TestMakerSectionsScreen)

    [[nodiscard]] TestMakerSelection<TestMakerSectionData>& selection() { return m_selection; }
    [[nodiscard]] TestMakerSearch* search() const { return m_search; }
    [[nodiscard]] TestMakerChooserFrame* frame() const { return m_frame; }
    [[nodiscard]] TestMakerSectionsBody* body() const { return m_body; }

protected:
    [[nodiscard]] QWidget* build() override;

private:
    void openChosenSheet();
    void confirm();

    QString m_testSeriesIds;
    TestMakerSelection<TestMakerSectionData> m_selection{{}};
    ReloadFlag m_reload;
    TestMakerSearch* m_search = nullptr;
    TestMakerChooserFrame* m_frame = nullptr;
    TestMakerSectionsBody* m_body = nullptr;
    tk::Subscription m_selectionWatch;
};
