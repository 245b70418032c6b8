#pragma once

#include "app/helpers/bottom_sheet_helper.h"
#include "app/screens/test_maker/test_maker_card.h"
#include "toolkit/bloc/subscription.h"
#include "toolkit/widgets/bloc_builder.h"

#include <QVBoxLayout>

#include <QWidget>

#include <chrono>
#include <memory>

namespace tk {
class Timer;
}

// The chosen-entries sheet's frame: its heading over the entries, which it
// shows anew on every change of the selection. Once the selection is empty
// it closes itself kCloseDelay later.
class TestMakerChosenSheet final : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kCloseDelay{150};

    // `entries` is taken over.
    TestMakerChosenSheet(const QString& heading, QWidget* entries, QWidget* parent = nullptr);
    ~TestMakerChosenSheet() override;
    Q_DISABLE_COPY_MOVE(TestMakerChosenSheet)

    // Keeps the sheet's watch on the selection for as long as it is open.
    void keep(tk::Subscription watch) { m_watch = std::move(watch); }
    // The selection changed; `empty` says whether it holds nothing now.
    void selectionChanged(bool empty);

private:
    void closeSheet();

    tk::Subscription m_watch;
    std::unique_ptr<tk::Timer> m_closing;
};

// The entries of `selection` in the order of choosing, each with its remove
// button, in a modal bottom sheet headed `heading`.
template<typename Record>
void showTestMakerChosenSheet(const QWidget* context, const QString& heading, TestMakerSelection<Record>& selection,
                              ReloadFlag& reload)
{
    auto* entries = new tk::BlocBuilder<QList<tk::Identity<Record>>>(
        selection, [&selection, &reload](const QList<tk::Identity<Record>>& chosen, QWidget*) {
            auto* list = new QWidget;
            auto* column = new QVBoxLayout(list);
            column->setContentsMargins(16, 0, 16, 16);
            column->setSpacing(0);
            for (const tk::Identity<Record>& entry : chosen)
                column->addWidget(new TestMakerCard<Record>(
                    {.record = entry, .maximum = kTestMakerMaxChoices, .selection = &selection, .reload = &reload}));
            return list;
        });
    auto* sheet = new TestMakerChosenSheet(heading, entries);
    sheet->keep(selection.subscribe(
        [sheet](const QList<tk::Identity<Record>>& chosen) { sheet->selectionChanged(chosen.isEmpty()); }));
    (void)BottomSheetHelper().showCustomBottomSheet(context, false, [sheet] { return sheet; });
}
