#pragma once

#include "app/models/tests/test_maker_section_response.h"
#include "app/models/tests/test_maker_test_series_response.h"
#include "app/screens/test_maker/test_maker_selection.h"
#include "app/ui/image_builder.h"
#include "toolkit/bloc/subscription.h"

#include <QStaticText>
#include <QWidget>

#include <functional>

// The look of a test-maker card: the entry's picture, its title (on one
// line, cut with an ellipsis) and, in the list, a checkbox (a chosen card has
// a blue border), or, in the chosen-entries sheet, a red remove button and
// never the border. A tap on the card outside the checkbox does nothing; the
// checkbox is painted in the style's look rather than made a widget. The card keeps
// kOuterMargin clear above and below its box (and the list's side margins
// beside it) and paints box, picture and title itself, so a long list makes
// few widgets.
class TestMakerCardView : public QWidget {
    Q_OBJECT
    // The title, as the tests find a card by.
    Q_PROPERTY(QString text READ title CONSTANT)
    // Where a tap ticks the card, as the end-to-end tests find it.
    Q_PROPERTY(QRect checkboxRect READ checkboxRect)

public:
    static constexpr int kOuterMargin = 4;

    struct Properties {
        QString imageUrl;
        QString title;
        bool inSheet = false;
        // The checkbox changed or the remove button was pressed.
        std::function<void()> onSelected;
    };

    explicit TestMakerCardView(Properties properties, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(TestMakerCardView)

    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] bool showsSelected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;
    // Where the list's checkbox is drawn and takes taps; empty in the sheet.
    [[nodiscard]] QRect checkboxRect() const;

protected:
    void showSelected(bool selected);
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QRect boxRect() const;
    [[nodiscard]] QRect imageRect() const;
    [[nodiscard]] QRect titleRect() const;

    QString m_title;
    // The title as drawn, cut to the width it was last drawn at.
    QStaticText m_shownTitle;
    int m_titleWidth = -1;
    bool m_inSheet;
    bool m_selected = false;
    bool m_checkPressed = false;
    std::function<void()> m_onSelected;
    PaintedPicture m_picture;
    // The remove button in the sheet; none in the list.
    QWidget* m_remove = nullptr;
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
    }

    Properties m_p;
    tk::Subscription m_subscription;
};

using TestMakerTestSeriesCard = TestMakerCard<TestMakerTestSeriesData>;
using TestMakerSectionsCard = TestMakerCard<TestMakerSectionData>;
