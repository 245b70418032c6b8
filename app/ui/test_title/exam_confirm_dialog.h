#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

// The exam's yes-or-no question: `question` above "NO" and "YES", in a
// dialog a tap outside closes. Completes with whether "YES" was tapped. The
// buttons are named `name` + "No" and `name` + "Yes".
[[nodiscard]] QCoro::Task<bool> askInExam(const QWidget* context, QString question, QString name);
