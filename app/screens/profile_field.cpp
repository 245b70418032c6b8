#include "app/screens/profile_field.h"

#include "app/ui/input_field.h"
#include "app/ui/label_with_input.h"
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/route.h"

#include <QLineEdit>

LabelWithInput* profileField(const QString& label, const QString& text, KeyboardType kind, bool editable)
{
    auto* field = new LabelWithInput({.label = label, .keyboardType = kind, .enabled = editable});
    field->inputField()->lineEdit()->setText(text);
    field->inputField()->setObjectName(label);
    return field;
}

void closeDialogAbove(const QWidget* page)
{
    tk::Navigator& navigator = tk::Navigator::of(page);
    const tk::Route* top = navigator.currentRoute();
    if (top && top->content() && top->content() != page && !top->content()->isAncestorOf(page) && navigator.canPop())
        navigator.pop();
}
