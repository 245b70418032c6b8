#pragma once

#include "app/config/records/test_pass_config.h"
#include "app/ui/tappable_card.h"

#include <functional>

struct TestPassData;

// One exam category in the test-pass catalogue's strip: its name in bold
// and its number of series under it, in a rounded card with the accent's
// border. The selected card is filled with the accent and writes in white.
class TestPassCategoriesCard final : public TappableCard {
    Q_OBJECT

public:
    TestPassCategoriesCard(const TestPassData& category, bool isSelected, const TestPassConfig& theme,
                           std::function<void()> onTap, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestPassCategoriesCard)

    [[nodiscard]] bool isSelected() const { return m_isSelected; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isSelected;
    TestPassConfig m_theme;
};
