#include "app/screens/sign_up/bound_field.h"

#include "app/ui/input_field.h"

#include <QLineEdit>

LabelWithInput* boundField(LabelWithInput::Properties properties, QString& value, const QString& name)
{
    auto* row = new LabelWithInput(std::move(properties));
    QLineEdit* edit = row->inputField()->lineEdit();
    row->inputField()->setObjectName(name);
    edit->setText(value);
    QObject::connect(edit, &QLineEdit::textChanged, row, [&value](const QString& typed) { value = typed; });
    return row;
}
