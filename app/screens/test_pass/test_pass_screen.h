#pragma once

#include "app/blocs/testpass/testpass_state.h"
#include "app/config/records/test_pass_config.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/widgets/screen.h"

#include <QString>

#include <optional>

namespace tk {
class ChildSlot;
}

// The test-pass catalogue: a search box over the view of the app-wide
// TestpassBloc, which each opening asks for the exam categories. Loaded, it
// shows the strip of categories with the selected one's series under it; a
// rested search shows the series of the search text alone. Each category
// list that arrives selects its first category. The app's own API root comes
// back when the screen goes, however it is left.
class TestPassScreen final : public tk::Screen {
    Q_OBJECT

public:
    explicit TestPassScreen(bool showAppBar = true, QString title = {}, QWidget* parent = nullptr);
    ~TestPassScreen() override;
    Q_DISABLE_COPY_MOVE(TestPassScreen)

protected:
    [[nodiscard]] QWidget* build() override;

private:
    // A state from the controller: a category list first selects its first
    // category.
    void receive(const TestpassState& state);
    void showState(const TestpassState& state);
    [[nodiscard]] QWidget* stateView(const TestpassState& state);
    [[nodiscard]] QWidget* categoriesView(const TestPassResponse& response);
    [[nodiscard]] QWidget* searchBox();

    bool m_showAppBar;
    QString m_title;
    TestPassConfig m_theme;
    int m_selectedIndex = 0;
    std::optional<QString> m_selectedExamId;
    tk::ChildSlot* m_stateArea = nullptr;
    tk::Subscription m_subscription;
};
