/*
 * An empty white body fills the page; the scaffold, made without a parent, becomes this widget's
 * child through the layout.
 */
#include "app/main/dummy_screen.h"

#include "app/screens/custom_scaffold.h"

#include <QVBoxLayout>

DummyScreen::DummyScreen(QWidget* parent)
    : QWidget(parent), m_scaffold(new CustomScaffold({.body = new QWidget, .backgroundColor = tk::Color(0xFFFFFFFF)}))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);
}
