/*
 * Gives screen readers a child interface for each part a widget paints. The installed factory
 * recognises PaintedParts widgets and wraps each in an interface that creates part interfaces on
 * demand and keeps their ids. A part holds only the widget and its index and asks the widget anew
 * for name, role and rectangle, so changed parts need no update here. Presses go the other way,
 * from doAction() to the widget's pressPart().
 */
#include "app/ui/painted_parts_accessible.h"

#include "toolkit/async/uncaught_error.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

PaintedParts* paintedPartsOf(QWidget* widget)
{
    // A cast across the class hierarchy, as PaintedParts is no QWidget; dynamic_cast gives null
    // for widgets that are not one.
    return dynamic_cast<PaintedParts*>(widget);
}

// One painted part: no object of its own, so it reads everything through
// the widget that paints it, and is invalid once that widget is gone.
class PaintedPartAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedPartAccessible(QWidget* widget, int index) : m_widget(widget), m_index(index) {}

    // The index is checked on each call, as the widget may have fewer parts now than when this one
    // was made.
    [[nodiscard]] bool isValid() const override { return m_widget && m_index < partsOf()->partCount(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_widget.data());
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? partsOf()->part(m_index).name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = partsOf()->part(m_index).rect;
        return {m_widget->mapToGlobal(local.topLeft()), local.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override
    {
        return isValid() ? partsOf()->part(m_index).role : QAccessible::NoRole;
    }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !m_widget->isVisible();
        if (role() == QAccessible::Button) {
            state.focusable = true;
            state.focused = m_widget->hasFocus() && partsOf()->focusedPart() == m_index;
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the caller gets a void pointer, and the action base lies at another
        // address than the object's first base.
        return type == QAccessible::ActionInterface && role() == QAccessible::Button
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override
    {
        // Checks the role again, which is NoRole for an invalid part, so a part that has gone or
        // is no longer a button is not pressed.
        if (name == pressAction() && role() == QAccessible::Button)
            tk::guarded([this] { partsOf()->pressPart(m_index); });
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    [[nodiscard]] PaintedParts* partsOf() const { return paintedPartsOf(m_widget.data()); }

    QPointer<QWidget> m_widget;
    int m_index;
};

// The painting widget: its own name and role as any widget's, and its parts
// as its children.
class PaintedPartsWidgetAccessible final : public QAccessibleWidget {
public:
    explicit PaintedPartsWidgetAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Border) {}
    // Parts have no QObject whose end would drop them from Qt's cache, so the widget's interface
    // removes those it registered.
    ~PaintedPartsWidgetAccessible() override
    {
        // The cache may have let a part go already (it empties itself at
        // exit in no particular order).
        for (const QAccessible::Id id : m_children)
            if (id && QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
    }
    Q_DISABLE_COPY_MOVE(PaintedPartsWidgetAccessible)

    [[nodiscard]] int childCount() const override { return parts()->partCount(); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Ids are filled in as parts are asked for, 0 marking one not made yet: asking for index 2
        // first grows the list to three zeros and fills only the last.
        if (m_children.size() <= std::size_t(index))
            m_children.resize(std::size_t(index) + 1, 0);
        // Taken after the resize, which can move the elements.
        QAccessible::Id& id = m_children[std::size_t(index)];
        // Registering hands the interface to Qt's cache, which owns it from then on.
        if (!id)
            id = QAccessible::registerAccessibleInterface(new PaintedPartAccessible(widget(), index));
        return QAccessible::accessibleInterface(id);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < childCount(); ++index)
            if (this->child(index) == child)
                return index;
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        // Where parts overlap, the lowest index wins.
        for (int index = 0; index < childCount(); ++index)
            if (parts()->part(index).rect.contains(local))
                return child(index);
        return nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override
    {
        const int focused = widget()->hasFocus() ? parts()->focusedPart() : -1;
        return focused >= 0 ? child(focused) : nullptr;
    }

private:
    [[nodiscard]] PaintedParts* parts() const { return paintedPartsOf(widget()); }

    mutable std::vector<QAccessible::Id> m_children;
};

QAccessibleInterface* paintedPartsFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Null tells Qt to go on to other factories, so other widgets keep their usual interface.
    return widget && paintedPartsOf(widget) ? new PaintedPartsWidgetAccessible(widget) : nullptr;
}

} // namespace

void installPaintedPartsAccessibility()
{
    // A local static is initialised once, so later calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(paintedPartsFactory);
        return true;
    }();
    (void)installed;
}

void notifyPaintedPartFocus(QWidget* widget, int index)
{
    if (!QAccessible::isActive() || index < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    // Points the event at the interface's child(index) and not at the widget itself.
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}
