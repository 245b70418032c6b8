#pragma once

#include <QStringView>

// Whether `id`, an id that reached the app from outside (an app link, a
// notification, a server reply put into a request path), has the form the
// platform gives its ids: 1 to 64 ASCII letters, digits, '_' or '-'. An id
// of any other form ("..", one holding '/', '%', a control character, a blank
// one) is refused before it is sent anywhere or opens anything, so it can
// neither leave its path segment nor stand for another item.
[[nodiscard]] bool isWellFormedOutsideId(QStringView id);
