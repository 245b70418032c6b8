#include "toolkit/navigation/will_pop_scope.h"

#include <QWidget>

namespace tk {

WillPopScope::WillPopScope(QWidget* owner, Callback willPop) : QObject(owner), m_willPop(std::move(willPop))
{}

} // namespace tk
