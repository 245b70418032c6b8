#include "toolkit/provider/provider_scope.h"

#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/navigator_key.h"

#include <string>

namespace tk {
namespace {

const ProviderScope* nearestScope(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (const auto* scope = qobject_cast<const ProviderScope*>(widget))
            return scope;
    return nullptr;
}

} // namespace

ProviderNotFound::ProviderNotFound(const char* typeName)
    : std::logic_error(std::string("no provider scope above the widget provides ") + typeName)
{}

ProviderScope::ProviderScope(QWidget* parent) : ChildSlot(parent)
{}

ProviderScope::~ProviderScope()
{
    // QWidget's own destructor would delete the children only after the
    // controllers they still hold pointers to.
    const QList<QWidget*> below = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : below)
        delete widget;
    for (auto type = m_made.rbegin(); type != m_made.rend(); ++type)
        m_entries.at(*type).instance.reset();
}

void ProviderScope::provideErased(std::type_index type, std::function<std::shared_ptr<void>()> factory)
{
    if (m_entries.contains(type))
        throw std::logic_error(std::string("a scope provides a type once: ") + type.name());
    m_entries.emplace(type, Entry{std::move(factory)});
}

void* ProviderScope::findErased(std::type_index type) const
{
    const auto found = m_entries.find(type);
    if (found == m_entries.end())
        return nullptr;
    Entry& entry = found->second;
    if (!entry.instance) {
        if (entry.making)
            throw std::logic_error(std::string("the factory of a provider needs itself: ") + type.name());
        entry.making = true;
        try {
            entry.instance = entry.factory();
        } catch (...) {
            entry.making = false;
            throw;
        }
        entry.making = false;
        m_made.push_back(type);
    }
    return entry.instance.get();
}

bool ProviderScope::isMadeErased(std::type_index type) const
{
    const auto found = m_entries.find(type);
    return found != m_entries.end() && found->second.instance;
}

void* ProviderScope::lookup(const QWidget* context, std::type_index type, const char* typeName)
{
    const auto search = [type](const QWidget* from) -> void* {
        for (const ProviderScope* scope = nearestScope(from); scope; scope = nearestScope(scope->parentWidget()))
            if (void* instance = scope->findErased(type))
                return instance;
        return nullptr;
    };
    if (void* instance = search(context))
        return instance;
    // A widget outside the root navigator's window is not placed yet: it sees
    // what a page pushed on that navigator sees.
    const QWidget* root = rootNavigatorKey().currentState();
    if (root && !root->window()->isAncestorOf(context) && root->window() != context)
        if (void* instance = search(root))
            return instance;
    throw ProviderNotFound(typeName);
}

} // namespace tk
