#pragma once

#include "app/models/tests/test_maker_section_response.h"
#include "app/models/tests/test_maker_test_series_response.h"
#include "app/screens/test_maker/test_maker_selection.h"
#include "toolkit/bloc/subscription.h"

#include <QWidget>

#include <functional>

class QCheckBox;

// The look of a test-maker card: the entry's picture, its title and, in the
// list, a checkbox (a chosen card has a blue border), or, in the
// chosen-entries sheet, a red remove button and never the border. A tap on
// the card elsewhere does nothing.
class TestMakerCardView : public QWidget {
    Q_OBJECT

public:
    struct Properties {
        QString imageUrl;
        QString title;
        bool inSheet = false;
        // The checkbox changed or the remove button was pressed.
        std::function<void()> onSelected;
    };

    explicit TestMakerCardView(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestMakerCardView)

    [[nodiscard]] bool showsSelected() const { return m_selected; }

protected:
    void showSelected(bool selected);
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_inSheet;
    bool m_selected = false;
    QCheckBox* m_check = nullptr;
};

[[nodiscard]] inline QString testMakerCardImage(const TestMakerTestSeriesData& series)
{
    return series.logo;
}
[[nodiscard]] inline QString testMakerCardImage(const TestMakerSectionData& section)
{
    return section.sectionImageLink;
}
[[nodiscard]] inline QString testMakerCardTitle(const TestMakerTestSeriesData& series)
{
    return series.name;
}
[[nodiscard]] inline QString testMakerCardTitle(const TestMakerSectionData& section)
{
    return section.sectionTitle;
}

// A card over one entry of a chooser's `selection`; whether it is chosen is
// worked out again on every change of the selection. Given `reload`, it
// stands in the chosen-entries sheet.
template<typename Record>
class TestMakerCard final : public TestMakerCardView {
public:
    struct Properties {
        tk::Identity<Record> record;
        int maximum = kTestMakerMaxChoices;
        TestMakerSelection<Record>* selection = nullptr;
        ReloadFlag* reload = nullptr;
    };

    explicit TestMakerCard(Properties properties, QWidget* parent = nullptr)
        : TestMakerCardView({.imageUrl = testMakerCardImage(*properties.record),
                             .title = testMakerCardTitle(*properties.record),
                             .inSheet = properties.reload != nullptr,
                             .onSelected = [this] { onSelected(); }},
                            parent),
          m_p(std::move(properties))
    {
        showSelected(isSelected());
        m_subscription = m_p.selection->subscribe([this](const auto&) { showSelected(isSelected()); });
    }

    [[nodiscard]] bool isSelected() const { return m_p.selection->value().contains(m_p.record); }

private:
    void onSelected()
    {
        onTestMakerEntrySelected(this, *m_p.selection, m_p.record, isSelected(), m_p.maximum, m_p.reload);
        // A refused choice changes no selection: the tick goes back by hand.
        showSelected(isSelected());
    }

    Properties m_p;
    tk::Subscription m_subscription;
};

using TestMakerTestSeriesCard = TestMakerCard<TestMakerTestSeriesData>;
using TestMakerSectionsCard = TestMakerCard<TestMakerSectionData>;
