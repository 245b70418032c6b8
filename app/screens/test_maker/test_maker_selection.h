#pragma once

#include "app/helpers/ui_helper_messages.h"
#include "app/ui/observable_value.h"
#include "toolkit/bloc/identity.h"

#include <QList>
#include <QString>

// The test maker's choosers: a selection of at most kTestMakerMaxChoices
// entries, in the order of choosing. An entry is chosen when that very
// record is in the selection; every change stores a new list.

inline constexpr int kTestMakerMaxChoices = 5;

template<typename Record>
using TestMakerSelection = ObservableValue<QList<tk::Identity<Record>>>;

// A card's tick or remove button: takes `record` back when `isSelected`,
// else adds it while fewer than `maximum` are chosen, and otherwise says so
// and changes nothing. A card in the chosen-entries sheet passes `reload`,
// flipped after a change so the main list renders again too.
template<typename Record>
void onTestMakerEntrySelected(const QWidget* context, TestMakerSelection<Record>& selection,
                              const tk::Identity<Record>& record, bool isSelected, int maximum, ReloadFlag* reload)
{
    if (selection.value().size() >= maximum && !isSelected) {
        UIHelper::showMessage(context, QStringLiteral("You can select maximum %1 options only.").arg(maximum));
        return;
    }
    QList<tk::Identity<Record>> next = selection.value();
    if (isSelected)
        next.removeAll(record);
    else
        next.append(record);
    selection.set(std::move(next));
    if (reload)
        reload->flip();
}
