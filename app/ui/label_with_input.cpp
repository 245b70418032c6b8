#include "app/ui/label_with_input.h"

#include "app/ui/input_field.h"
#include "app/ui/input_label.h"

#include <QVBoxLayout>

namespace {

constexpr int kLabelGap = 10;
constexpr int kBottomSpace = 20;

} // namespace

LabelWithInput::LabelWithInput(Properties properties, QWidget* parent)
    : QWidget(parent),
      m_inputField(new InputField({.hintText = std::move(properties.hintText),
                                   .keyboardType = properties.keyboardType,
                                   .maxLength = properties.maxLength,
                                   .enabled = properties.enabled,
                                   .scrollIntoViewOnTap = properties.scrollIntoViewOnTap,
                                   .onSubmit = std::move(properties.onSubmit)}))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!properties.hideLabel) {
        column->addWidget(new Label(
            {.icon = properties.icon, .label = properties.label, .color = properties.labelColor, .showIcon = false}));
        column->addSpacing(kLabelGap);
    }
    column->addWidget(m_inputField);
    column->addSpacing(kBottomSpace);
}
